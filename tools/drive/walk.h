// Walking in the park with the finger, for the `walk` command and the bot.
#pragma once

#include "engine/core/math.h"

namespace quindle::drive {

// Steers the body on duty there and lets go. It waits while the tutorial holds the joystick, and counts as arrived
// when a window or the end of a job stops it just short. Throws CommandError when it cannot arrive.
void WalkTo(Vec3 goal);

}  // namespace quindle::drive
