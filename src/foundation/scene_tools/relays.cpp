/*
 * Registers both components; ActiveChain's switch does nothing when no tail is set.
 */
#include "foundation/scene_tools/relays.h"

namespace quindle {

REGISTER_COMPONENT(ActiveChain);
REGISTER_COMPONENT(TriggerDelegate);

void ActiveChain::ShowTail(bool show) {
    if (_objTail) _objTail->SetActive(show);
}

}  // namespace quindle
