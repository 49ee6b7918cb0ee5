// The bot plays as a thrifty player would: by touches alone, with no video and no purchase.
#include <iostream>
#include <set>

#include "play/saves.h"

namespace quindle {
namespace {

constexpr int kMinute = 60;
constexpr int kFirstRide = 201;
// The regions, the rides, the toilet and the stores.
constexpr int kWholePark[] = {1,   2,   3,   4,   5,    6,    7,    8,    201,  301,   401,   501,
                              601, 701, 801, 901, 1001, 1101, 1201, 1301, 9901, 10001, 11001, 12001};

// In game seconds.
struct Timeline {
    // True once Play has recorded an unlock for the slot, whenever that was.
    bool IsBuilt(int slot) const { return slots.contains(slot); }

    // Measures the longest stretch without a purchase, starting from second 0, so the wait for the
    // first one counts too. The test is on where a gap begins: with purchases at 30, 100 and 400
    // and until at 180, the gap from 100 to 400 began in time and counts whole, giving 300. The
    // set is sorted, which the subtraction relies on, and an empty one gives 0.
    int LongestWait(int until) const {
        int longest = 0, last = 0;
        for (const int second : purchases) {
            if (last < until) longest = std::max(longest, second - std::exchange(last, second));
        }
        return longest;
    }

    // From the slot to the second it was unlocked.
    std::map<int, int> slots;
    // Slots and upgrades.
    std::set<int> purchases;
};

// Adds to what the timeline already holds, so a long game can be played in pieces. The seconds
// have to count from the start of the game, not of the call, because LongPlay compares them with
// hours.
void Play(Game& game, int minutes, Timeline& timeline) {
    const Json state = game.Do("play game {}", minutes * kMinute);
    for (const Json& unlock : state["unlocks"].items()) {
        timeline.slots[unlock[0].AsInt()] = unlock[1].AsInt();
        timeline.purchases.insert(unlock[1].AsInt());
        std::cout << fmt::format("{:6.1f} min: slot {}\n", unlock[1].AsDouble() / kMinute, unlock[0].AsInt());
    }
    for (const Json& second : state["upgrades"].items()) timeline.purchases.insert(second.AsInt());
}

TEST(WholeGame, TheFirstTwentyMinutesBringRidesStoresAndLand) {
    Game game;
    Timeline timeline;
    Play(game, 20, timeline);
    EXPECT_LE(timeline.slots.at(kFirstRide), 3 * kMinute);
    EXPECT_LE(timeline.LongestWait(20 * kMinute), 3 * kMinute);
    for (const int slot : {2, 3, 301, 401, 9901, 10001, 12001}) EXPECT_TRUE(timeline.IsBuilt(slot)) << slot;
    ExpectNoErrors(game);
    EXPECT_EQ(game.Pref("purchased_items"), Json());
}

TEST(WholeGame, ALateSavePlaysOn) {
    Game game;
    Load(game, SaveAt(Stage::Late));
    const int level = game.Boot()["level"].AsInt();
    const Json rides = game.Pref("rides_inst");
    EXPECT_GE(game.Do("play game {}", 10 * kMinute)["level"].AsInt(), level + 2);
    EXPECT_NE(game.Pref("rides_inst"), rides);
    ExpectNoErrors(game);
}

TEST(LongPlay, TheWholeParkTakesTwoToFourHours) {
    Game game;
    Timeline timeline;
    const auto isBuilt = [&timeline](int slot) { return timeline.IsBuilt(slot); };
    // Ends as soon as the last slot is built, or after 24 pieces of ten minutes.
    for (int minutes = 0; minutes < 240 && !std::ranges::all_of(kWholePark, isBuilt); minutes += 10) {
        Play(game, 10, timeline);
    }
    ASSERT_TRUE(std::ranges::all_of(kWholePark, isBuilt));
    EXPECT_LE(timeline.LongestWait(30 * kMinute), 3 * kMinute);
    // The assertion above matters here: for a slot not built, the brackets would insert a 0.
    EXPECT_THAT(timeline.slots[1301], ::testing::AllOf(::testing::Ge(120 * kMinute), ::testing::Le(240 * kMinute)));
    ExpectNoErrors(game);
    EXPECT_EQ(game.Pref("purchased_items"), Json());
}

}  // namespace
}  // namespace quindle
