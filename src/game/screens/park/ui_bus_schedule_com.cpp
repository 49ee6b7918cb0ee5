/*
 * Registers the ring's widget, whose methods stand in its header.
 */
#include "game/screens/park/ui_bus_schedule_com.h"

namespace quindle {

REGISTER_WIDGET(UIBusScheduleCom);

}  // namespace quindle
