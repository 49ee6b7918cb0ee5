// Saves from several points of the game, for the tests that must hold wherever the player is.
#pragma once

#include "engine/storage/prefs_database.h"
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

// Plays both modes for that much game time, quits, and answers the save as the player leaves it.
PrefTable PlayedSave(Game& game, int seconds = 300);

}  // namespace quindle
