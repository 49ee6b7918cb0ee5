/*
 * Checks which buses the garage offers at a given game level and what it saves when one is bought
 * or chosen. Both tests work on the shared BusModel instance, set its surroundings through
 * BusParkGlobal and Prefs, and read the result from its answers and the saved keys.
 */
#include "game/state/bus_model.h"

#include "engine/storage/prefs.h"
#include "foundation/base/msg_type.h"
#include "game/state/bus_park_global.h"
#include "support/test_world.h"

namespace quindle {
namespace {

using enum BusOwnState;

TEST(BusModel, OffersBusesByLevel) {
    BusModel& garage = *BusModel::inst();
    // A newest index of -1 means that no bus is on offer: at level 5 there is none, at level 6
    // there is bus 1.
    const std::tuple<int, BusOwnState, BusOwnState, int> cases[] = {{1, NOYET, NOYET, -1},
                                                                    {5, NOYET, NOYET, -1},
                                                                    {6, LOCKED, NOYET, 1},
                                                                    {25, LOCKED, LOCKED, 5},
                                                                    {26, LOCKED, LOCKED, 6}};
    for (const auto& [level, first, second, newest] : cases) {
        BusParkGlobal::SetGameLv(level);
        EXPECT_EQ(garage.FetchState(1), first) << level;
        EXPECT_EQ(garage.FetchState(2), second) << level;
        EXPECT_EQ(garage.GetNewestNoUnlockCarIdx(), newest) << level;
    }
    EXPECT_EQ(BusModel::GetStarReward(1), 30);
    EXPECT_EQ(BusModel::GetStarReward(99), 50);
}

TEST(BusModel, SavesOnlyRealBuses) {
    Prefs::SetInt("bus_using", 7);
    BusModel& garage = *BusModel::inst();
    EXPECT_EQ(garage.curBusIdx(), 0);

    int changes = 0;
    MsgType::BUS_CHANGED.Add(&garage, [&] { ++changes; });
    // Only the first 3 counts as a change; the repeat and the indexes that name no bus must raise
    // no event.
    for (const int idx : {3, 3, -1, 7}) garage.UnlockBus(idx);
    garage.ChangeBus(-1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Prefs::GetInt("bus_using"), 3);
    // One bit for each bus: bit 3 for the one just bought and bit 0 for the one owned from the
    // start.
    EXPECT_EQ(Prefs::GetInt("bus_buy_info"), 0b1001);
    EXPECT_EQ(garage.FetchState(0), OWN);
}

}  // namespace
}  // namespace quindle
