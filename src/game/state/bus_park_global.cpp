#include "game/state/bus_park_global.h"

#include "engine/core/static_state.h"
#include "foundation/saved/prefs_def.h"
#include "game/state/saved_values.h"

namespace quindle {
namespace {

// Leaves room to count on without overflow.
constexpr int kMaxLevel = 1'000'000'000;

}  // namespace

// A launch has read no level and chosen no mode.
RESET_STATIC_MEMBERS(BusParkGlobal, Values, [] {
    _gameLv.reset();
    _lvStage = 0;
    _typeGame = GameType::NONE;
    _enterTime = 0;
});

int BusParkGlobal::gameLv() {
    if (!_gameLv) _gameLv = SavedGameLv();
    return *_gameLv;
}

int BusParkGlobal::SavedGameLv() {
    return Saved::ReadInt(PrefsDef::CUR_LV, 1, 1, kMaxLevel);
}

int VazUrorOvu::GameLv() {
    return BusParkGlobal::gameLv() - (BusParkGlobal::gameType() == GameType::IDLE ? 1 : 0);
}

}  // namespace quindle
