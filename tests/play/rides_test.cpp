/*
 * Runs a park with every ride open until its tourists have gone, then checks the takings against
 * the price table. The built park must be stored before the game first advances, and the crowd is
 * topped up to exactly 100 because the expected sum multiplies by that number.
 */
#include "play/game.h"

namespace quindle {
namespace {

constexpr int kRides = 12;
constexpr int kTourists = 100;

// Every region and ride is open and staffed. The stores stay shut: they run out of stock.
void SaveABuiltPark(Game& game) {
    std::vector<int> slots = {1, 2, 3, 4, 5, 6, 7, 8, 101, 202, 1004};
    // Ride 1 adds slots 201 and 203, ride 12 adds 1301 and 1303.
    for (int ride = 1; ride <= kRides; ++ride) slots.insert(slots.end(), {ride * 100 + 101, ride * 100 + 103});
    Json records;
    for (int slot : slots) records.Push(Json::Record({{"numSlot", slot}, {"lv", 1}, {"utcUnlocked", "1"}}));
    game.Set("rides_inst", Json::Record({{"allRides", records}}).Dump());
}

int64_t CountTourists(Game& game) {
    return std::ranges::count_if(game.Find("Tourist"), [](const Json& tourist) { return tourist["active"].AsBool(); });
}

TEST(PlayRides, WithinHalfAnHourEveryTouristHasPaidForEveryRideAndLeft) {
    Game game;
    SaveABuiltPark(game);
    game.WaitUntil([](const Json& state) { return state["mode"] == Json("BUS"); });
    game.Do("arrive");
    game.Wait(3);
    // Tops up whoever came with the arrival: if 7 are active, 93 more are asked for.
    game.Do("tourists {}", kTourists - CountTourists(game));
    game.Wait(5);
    ASSERT_EQ(CountTourists(game), kTourists);

    for (int minute = 0; minute < 30 && CountTourists(game) > 0; ++minute) game.Wait(60);
    EXPECT_EQ(CountTourists(game), 0);
    EXPECT_EQ(game.Wait(6)["errors"], 0);

    int64_t tickets = 0;
    for (const Json& row : Assets::Require<JsonAsset>("tables/ride_upgrade")->json.items()) {
        if (row["rideId"].AsInt() >= 1 && row["rideId"].AsInt() <= kRides)
            tickets += std::stoll(row["price"].AsString());
    }
    int64_t inPiles = 0;
    const Json saved = Json::Parse(game.Pref("rides_inst").AsString());
    // An unused pile may be an empty string, on which stoll would throw, so it counts as 0.
    for (const Json& pile : saved["moneyStrInHub"].items())
        inPiles += pile.AsString().empty() ? 0 : std::stoll(pile.AsString());
    EXPECT_EQ(inPiles, tickets * kTourists);
}

}  // namespace
}  // namespace quindle
