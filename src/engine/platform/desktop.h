// What the desktop tells the game's window: the mouse, the keyboard, focus and closing.
#pragma once

#include <string>
#include <string_view>

namespace quindle::Desktop {

// Feeds Input and reports changes of focus. False once the player, or a signal, has asked to close the game.
bool PumpEvents(void (*onFocus)(bool focused));
bool IsMinimised();
// Shows the sentence in a message box and waits until it is closed. Without a display, or on a video driver that
// has none, it does nothing.
void ShowRefusal(const std::string& title, const std::string& sentence);
// The text in lines of at most `columns` columns, broken between words; a longer word, such as a path, is cut after a
// slash where it can be. A letter takes a column, an East Asian wide one two, and a combining mark none.
std::string WrapLines(std::string_view text, size_t columns);
// Where this user's save lives. Throws std::runtime_error when there is no such place.
std::string DefaultDataFolder();

}  // namespace quindle::Desktop
