// Saves from several points of the game, for the tests that must hold wherever the player is.
#pragma once

#include "engine/storage/prefs.h"
#include "play/game.h"

namespace quindle {

// In the middle one the tutorial is still under way; the late one has nearly everything built and staffed, the
// complete one everything.
enum class Stage { Fresh, Middle, Late, Complete };

// The preferences by key.
Json SaveAt(Stage stage);
// Before the first step.
void Load(Game& game, const Json& save);

// Fails the test unless the bot, from wherever the game is, gets through a level and nothing has logged an error.
void ExpectToCarryOn(Game& game);
void ExpectNoErrors(Game& game);

void PrintTo(Stage stage, std::ostream* out);

// The pages of the save's table, not of its index.
std::vector<int> TablePages(const std::filesystem::path& save);
// Flips one bit of the file inside the first `text` that a page of the table holds.
void FlipInTable(const std::filesystem::path& save, std::string_view text, int bit);
// What a lookup by name finds in a save, damaged or not; nothing when it fails or finds nothing.
std::optional<PrefValue> LookUp(const std::filesystem::path& save, const std::string& key);

}  // namespace quindle
