// What the play tests of the bus run share: its passengers, the bus's place, and a wreck.
#pragma once

#include "play/game.h"

namespace quindle::run {

// States of a passenger.
inline constexpr int kSeated = 3, kBlownOut = 6;

int Passengers(Game& game, int state);
float BusX(Game& game);
// Flies the first level as far as the bay and lets go there. Answers how many were aboard.
int Ditch(Game& game);

}  // namespace quindle::run
