// Plays the bus run. It reads whatever it likes, but acts only through the finger.
#pragma once

#include <cmath>

namespace quindle::drive {

// Plays the level that is waiting or running, until the settle or the fail window is open. Throws CommandError when
// there is none, or when it does not end. After `seconds` it stops early, with the finger where it is.
void PlayLevel(float seconds = INFINITY);

}  // namespace quindle::drive
