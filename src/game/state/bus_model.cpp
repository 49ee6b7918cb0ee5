/*
 * Tracks the owned buses as bits of one number and the bus in use as an index, and writes either
 * to the prefs as soon as it changes. What is on offer isn't stored: it follows from the game
 * level through _arrState, and FetchState combines all three.
 */
#include "game/state/bus_model.h"

#include "engine/storage/prefs.h"
#include "foundation/base/msg_type.h"
#include "foundation/base/number_extensions.h"
#include "foundation/saved/prefs_def.h"
#include "game/state/bus_park_data.h"
#include "game/state/bus_park_global.h"
#include "game/state/saved_values.h"

namespace quindle {
namespace {

// Bit 0 set: a new player owns bus 0.
constexpr int kFirstBusOnly = 1;
// One tourist in this many pays on a bonus level.
constexpr int kBonusShare = 4;
constexpr int kBonusPerLevel = 100;

bool IsBus(int idx) {
    return idx >= 0 && idx < BusModel::MAX_NUM;
}

}  // namespace

void BusModel::Init() {
    _busUnlockMark = Saved::ReadInt(PrefsDef::BUS_BUY_INFO, kFirstBusOnly);
    _curBusIdx = Saved::ReadInt(PrefsDef::BUS_USING, 0, 0, MAX_NUM - 1);
}

// Ownership is stored before the change of bus, so a BUS_CHANGED handler already finds the bus
// owned. Unlocking the bus in use raises no event.
void BusModel::UnlockBus(int busIdx) {
    if (!IsBus(busIdx)) return;
    _busUnlockMark = BitUtil::SetBit(_busUnlockMark, busIdx, true);
    Prefs::SetInt(PrefsDef::BUS_BUY_INFO, _busUnlockMark);
    ChangeBus(busIdx);
}

void BusModel::ChangeBus(int busIdx) {
    if (!IsBus(busIdx) || busIdx == _curBusIdx) return;
    _curBusIdx = busIdx;
    Prefs::SetInt(PrefsDef::BUS_USING, busIdx);
    MsgType::BUS_CHANGED();
}

// The bus in use is tested first, so it reports USING whatever its ownership bit says.
BusOwnState BusModel::FetchState(int idxBus) const {
    if (idxBus == _curBusIdx) return BusOwnState::USING;
    if (BitUtil::GetBit(_busUnlockMark, idxBus)) return BusOwnState::OWN;
    return IsBus4Sale(idxBus) ? BusOwnState::LOCKED : BusOwnState::NOYET;
}

int BusModel::GetNewestNoUnlockCarIdx() const {
    // Runs downwards so that the highest LOCKED bus wins. Bus 0 is never considered.
    for (int idx = MAX_NUM - 1; idx >= 1; --idx) {
        if (FetchState(idx) == BusOwnState::LOCKED) return idx;
    }
    return -1;
}

bool BusModel::IsBus4Sale(int idxBus) {
    const int offered = FetchIdxByLevel();
    // The bus offered at the current level isn't for sale yet: level 6 offers bus 2, so only 0 and
    // 1 pass. -1 means the offers have run out, and then every bus does.
    return idxBus < offered || offered == -1;
}

int BusModel::FetchIdxByLevel() {
    return FetchIdxByLevel(BusParkGlobal::gameLv());
}

int BusModel::FetchIdxByLevel(int lv) {
    return lv >= 0 && lv < std::ssize(_arrState) ? _arrState[lv] : -1;
}

BigInt BusModel::MoneyCntInBonusLevel(int level) {
    BigInt perTourist = BusParkData::TOURIST_INIT_MONEY;
    for (const RidesId ride : BusParkData::BUNUS_LEVEL_AMUSEMENT_RIDES) perTourist += openRideTicketPrice(ride);
    // Multiplies before dividing to lose less: at level 1 with no ride standing, 10 * 5 / 4 gives
    // 12, plus 100 makes 112.
    return perTourist * BusParkData::TouristNumByLevel(level) / kBonusShare + BigInt(level) * kBonusPerLevel;
}

int BusModel::GetStarReward(int level) {
    const auto& rewards = BusParkData::STAR_REWARD_CNT;
    // Level 0 gives 3 stars, level 1 gives 30, and levels past the table repeat its last entry.
    return rewards[std::clamp<int>(level, 0, rewards.size() - 1)];
}

}  // namespace quindle
