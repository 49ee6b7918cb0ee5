// Whole local files, at once or in the background.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/delegate.h"

namespace quindle {

// None when the file cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
// Makes the folders, and replaces the file in one step so that a failure leaves the old one.
bool WriteFile(const std::filesystem::path& path, std::string_view bytes);
// Reads on another thread while the frame is drawn, and always answers in the next frame: how long a disk takes
// never changes the course of a game.
void ReadFileAsync(std::filesystem::path path, Callback<void(std::optional<std::string>)> onRead);
// The folder of the running program.
std::filesystem::path ProgramFolder();

}  // namespace quindle
