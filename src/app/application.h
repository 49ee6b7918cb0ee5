// The life of the program, the same in the window and in the driver: open, boot, frames, quit.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/math.h"

namespace quindle::Application {

// Reads "540x960". Like Open, it throws an exception whose message is one sentence for the player.
Vec2i ParseSize(std::string_view text);
// Opens the cooked content (beside the program when no folder is given) and the data folder.
void Open(const std::filesystem::path& assets, const std::filesystem::path& dataFolder);
// Loads the boot scene, whose objects start everything else.
void Boot();
// As on a phone, losing the focus also pauses. The finger is lifted and the preferences are saved.
void SetFocus(bool focused);
// Tells the game and saves. False when the save failed.
bool Quit();
// Ends the process without tearing the world down, whose statics have no order among themselves.
[[noreturn]] void Exit(bool success);

}  // namespace quindle::Application
