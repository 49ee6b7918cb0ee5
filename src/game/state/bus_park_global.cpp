/*
 * Supplies the current level, read from the save on first use and held in memory afterwards.
 */
#include "game/state/bus_park_global.h"

#include "foundation/saved/prefs_def.h"
#include "game/state/saved_values.h"

namespace quindle {
namespace {

// Leaves room to count on without overflow.
constexpr int kMaxLevel = 1'000'000'000;

}  // namespace

int BusParkGlobal::gameLv() {
    if (!_gameLv) _gameLv = SavedGameLv();
    return *_gameLv;
}

// Reads the save each time, so it can differ from gameLv() once SetGameLv has been called.
int BusParkGlobal::SavedGameLv() {
    return Saved::ReadInt(PrefsDef::CUR_LV, 1, 1, kMaxLevel);
}

// With level 8 current, this gives 7 in IDLE and 8 in any other mode.
int VazUrorOvu::GameLv() {
    return BusParkGlobal::gameLv() - (BusParkGlobal::gameType() == GameType::IDLE ? 1 : 0);
}

}  // namespace quindle
