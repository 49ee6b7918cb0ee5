// What the desktop tells the game's window: the mouse, the keyboard, focus and closing.
#pragma once

#include <string>

namespace quindle::Desktop {

// Feeds Input and reports changes of focus. False once the player, or a signal, has asked to close the game.
bool PumpEvents(void (*onFocus)(bool focused));
bool IsMinimised();
// Where this user's save lives. Throws std::runtime_error when there is no such place.
std::string DefaultDataFolder();

}  // namespace quindle::Desktop
