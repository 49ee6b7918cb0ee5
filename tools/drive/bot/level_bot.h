// Plays the bus run. It reads whatever it likes, but acts only through the finger.
#pragma once

namespace quindle::drive {

// Plays the level that is waiting or running, until the settle or the fail window is open. Throws CommandError when
// there is none, or when it does not end.
void PlayLevel();

}  // namespace quindle::drive
