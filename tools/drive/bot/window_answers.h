// How the bot gets on with whatever window is up: always by the choice that needs no video and no purchase.
#pragma once

#include <string_view>

namespace quindle::drive {

// Presses and lifts the finger on the topmost visible node whose path ends so. False when there is none.
bool TapIfShown(std::string_view pathEnd);
bool IsWindowOpen(std::string_view name);
void Idle(float seconds);

// Answers the topmost window that stands in the way. False when none does.
bool AnswerWindow();

}  // namespace quindle::drive
