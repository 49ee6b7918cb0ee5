// Where the player stands in the game, readable from every layer. The bus run and the mode switch write it.
#pragma once

#include <optional>

#include "game/state/park_ids.h"

namespace quindle {

class BusParkGlobal {
public:
    // The current level, from 1. Until the bus run sets it, it is the saved one.
    static int gameLv();
    // In memory only: the bus run saves the level when it is passed.
    static void SetGameLv(int level) { _gameLv = level; }
    static int SavedGameLv();

    // Progress of the current run, 0 to 100.
    static int lvStage() { return _lvStage; }
    static void SetLvStage(int stage) { _lvStage = stage; }

    static GameType gameType() { return _typeGame; }
    static void SetGameType(GameType type) { _typeGame = type; }

    // Real seconds since launch at which play began.
    static float enterTime() { return _enterTime; }
    static void SetEnterTime(float seconds) { _enterTime = seconds; }

private:
    static inline std::optional<int> _gameLv;
    static inline int _lvStage = 0;
    static inline GameType _typeGame = GameType::NONE;
    static inline float _enterTime = 0;
};

struct VazUrorOvu {
    // The level that analytics see: in the park it is still the one just won.
    static int GameLv();
};

}  // namespace quindle
