// The offers that stand in the park, reached on foot.
#include "play/park.h"

namespace quindle {
namespace {

constexpr const char* kSuitcasePost = "10.3 1.7";
constexpr const char* kVipPost = "9.6 -6.8";
constexpr const char* kRentalPost = "13.7 -3.4";
// About 3.3 m from the rental post, so waiting here is not standing on it.
constexpr const char* kBesideRental = "11.5 -1";
constexpr const char* kTycoonPost = "-15.2 -3.9";
constexpr const char* kDjPost = "-12 1.7";
constexpr const char* kBillboardPost = "15.6 2.8";

class ParkOffers : public ::testing::Test {
protected:
    // Winning the waiting level raises it by one.
    void EnterAt(int level, int gems = 0) {
        // Everything up to Enter is written before the boot. A test that enters twice must quit in
        // between, and the second call overwrites the level and the gems.
        game.WriteSettings(R"({"ads": {"seconds": 0}, "remote_config": {"intv_show_itst": 9999}})");
        game.Set("cur_lv", level - 1);
        game.Set("gem_cnt", gems);
        park::SkipTutorial(game);
        park::Enter(game);
        game.Wait(3);
    }
    void TearDown() override { EXPECT_EQ(game.State()["errors"].AsInt(), 0); }

    // Serves buttons with and without an ad: the ad is accepted only if one has opened. The window
    // must be gone a second later.
    void Take(std::string_view post, std::string_view window, std::string_view button) {
        park::Visit(game, post, 1);
        game.Do("tap {}/{}", window, button);
        if (game.IsOpen("@rewarded")) game.Do("tap @rewarded/btnAccept");
        game.Wait(1);
        EXPECT_FALSE(game.IsOpen(window));
    }

    bool Shows(std::string_view componentClass) { return park::CountActive(game, componentClass) > 0; }
    // Riding is judged by place: an active vehicle within 0.5 of the avatar counts, and one parked
    // further off does not.
    bool Rides() {
        const Json owner = game.Find("ParkPlayer").at(0);
        return std::ranges::any_of(game.Find("ParkVehicleBase"), [&](const Json& vehicle) {
            return vehicle["active"].AsBool() &&
                   Near(FromJson<Vec3>(vehicle["position"]), FromJson<Vec3>(owner["position"]), 0.5f);
        });
    }

    Game game;
};

TEST_F(ParkOffers, EachTurnsUpAtItsLevel) {
    // Level 99 lies beyond the loop, so that offer must stay away at all four levels.
    const std::pair<const char*, int> kFirstLevels[] = {{"AdVipBerth", 4},       {"AdVehiclePoint", 4},
                                                        {"AdDollarSuitcase", 5}, {"MonopolyHolder", 6},
                                                        {"DiskJockeyHolder", 6}, {"SuperPackSit", 99}};
    for (int level = 3; level <= 6; ++level) {
        EnterAt(level);
        // With the waits in Enter and EnterAt this makes 21 seconds in the park before the offers
        // are counted.
        game.Wait(17);
        for (const auto& [offer, first] : kFirstLevels)
            EXPECT_EQ(Shows(offer), level >= first) << offer << " at level " << level;
        game.Quit();
    }
}

TEST_F(ParkOffers, TheSuitcaseComesBackAndTheVipBecomesATourist) {
    EnterAt(5);
    Take(kSuitcasePost, "SUIT_CASE", "btnWatchAd");
    EXPECT_EQ(game.Wait(2)["money"].AsString(), "900");
    EXPECT_FALSE(Shows("AdDollarSuitcase"));

    Take(kVipPost, "VIP_TOURIST", "btnWatchAd");
    EXPECT_FALSE(Shows("AdVipBerth"));
    EXPECT_TRUE(Shows("VipTourist"));
    // Brings the time since the suitcase was claimed to at least 32 seconds: 1 in Take, 2 for the
    // money, 2 for the VIP and these 27.
    game.Wait(27);
    EXPECT_TRUE(Shows("AdDollarSuitcase"));
}

TEST_F(ParkOffers, ATryEndsInTheOfferAndARentalSurvivesARelaunch) {
    EnterAt(4, 2);
    park::Visit(game, kBesideRental, 14);
    Take(kRentalPost, "VEHICLE_AD", "btnTry");
    EXPECT_TRUE(Rides());
    // Outlasts the try away from the post, so the window that follows is opened by the try's end
    // and not by a step onto the pad.
    park::Visit(game, kBesideRental, 80);
    game.WaitForWindow("VEHICLE_AD");
    EXPECT_FALSE(Rides());
    game.Wait(1);
    // The try is used up, so the window may offer only the other buttons.
    EXPECT_TRUE(game.Node("btnTry").IsNull());

    game.Do("tap btnUseGem");
    game.Wait(10);
    game.Quit();
    // Time in the bus run does not count.
    game.Boot();
    game.Wait(30);
    game.Do("arrive");
    game.Wait(3);
    EXPECT_TRUE(Rides());
    // Accepts 04:40 to 04:49. If the ticker starts at 05:00, the 10 and 3 seconds in the park
    // leave about 04:47; counting the 30 in the bus run would show about 04:17.
    EXPECT_THAT(game.Node("comVehicleTicker/txtTime")["text"].AsString(), ::testing::StartsWith("04:4"));
}

// The end of a try opens it wherever the avatar is, even at the bus stop.
TEST_F(ParkOffers, TheRentalWindowDoesNotFollowIntoTheBusRun) {
    EnterAt(4);
    game.Do("open VEHICLE_AD");
    game.Do("leave");
    EXPECT_FALSE(Game::Lists(game.Wait(1), "VEHICLE_AD"));
}

TEST_F(ParkOffers, AVehicleIsBoughtForGood) {
    EnterAt(4, 19);
    park::Visit(game, kBesideRental, 14);
    Take(kRentalPost, "VEHICLE_AD", "btnGetVehicle");
    // 19 gems less a price of 18.
    EXPECT_EQ(game.State()["gems"].AsInt(), 1);
    game.Quit();
    // Enters with the gems set back to 0, so the ride can come only from the saved purchase.
    EnterAt(5);
    EXPECT_TRUE(Rides());
}

TEST_F(ParkOffers, TheFiguresSellTheirBuffsAgainOnceTheyHaveRunOut) {
    EnterAt(6);
    game.Wait(16);
    for (int round = 0; round < 2; ++round) {
        Take(kDjPost, "DJ_UNLOCK", "btnWatchAd");
        Take(kTycoonPost, "MONOPOLY_UNLOCK", "btnWatchAd");
        EXPECT_FALSE(game.Node("comProfitTicker").IsNull() || game.Node("comDJTicker").IsNull());
        // Stands about 3.7 m from both figures, clear of their posts.
        park::Visit(game, "-12 -2", 0);
        // The figure cheers while the buff runs, and its active effect stays switched off.
        for (int second = 0; second < 10; ++second) {
            const Json tycoon = game.Find("MonopolyHolder").at(0);
            EXPECT_TRUE(tycoon["active"].AsBool());
            EXPECT_FALSE(tycoon["fields"]["_monopolyActiveEffect"]["active"].AsBool()) << "after " << second << " s";
            game.Wait(1);
        }
        // With the ten seconds watched above, both buffs have had over 310 seconds to run out
        // before the next round buys them again.
        game.Wait(300);
        EXPECT_TRUE(game.Node("comProfitTicker").IsNull() && game.Node("comDJTicker").IsNull());
    }
}

TEST_F(ParkOffers, TheBillboardsTakeTurnsExceptWhileTheirWindowIsOpen) {
    EnterAt(3);
    // Answers the mark of the game on the billboard, read from the click event that the install
    // button sends, or -1 if no click was reported.
    const auto offeredGame = [this](float secondsOpen) {
        park::Visit(game, kBillboardPost, secondsOpen);
        // This answer is dropped on purpose: it takes up older events, so that the first click
        // found below belongs to the tap that follows.
        game.Do("events");
        game.Do("tap btnInstall");
        const Json answer = game.Do("events");
        // Steps away so that the next call arrives anew and the time between calls is spent with
        // the window shut.
        park::Visit(game, "13 0", 0);
        for (const Json& event : answer["events"].items()) {
            if (event["name"].AsString() == "ca_click") return event["params"]["mark"].AsInt();
        }
        return -1;
    };
    // Eleven seconds with the window open must not bring the next game, so the visit after it
    // still finds 0. Only the 14 seconds away do.
    EXPECT_EQ(offeredGame(11), 0);
    EXPECT_EQ(offeredGame(0.5f), 0);
    game.Wait(14);
    EXPECT_EQ(offeredGame(0.5f), 1);
}

TEST_F(ParkOffers, TheSwapPadChangesBetweenTheTwoSmallVehicles) {
    game.Set("unlocked_park_vehicle", R"({"Items":[1,2]})");
    game.Set("cur_unlocked_vehicle", 2);
    EnterAt(3);
    // Vehicle 2 is in use at the start, so the first visit must give 1 and the second 2.
    for (const int vehicle : {1, 2}) {
        park::Visit(game, "17.5 -3", 0.5f);
        EXPECT_EQ(game.Pref("cur_unlocked_vehicle").AsInt(), vehicle);
        // Leaves the pad, so that the next round is a fresh arrival.
        park::Visit(game, "14 -5", 0);
    }
}

}  // namespace
}  // namespace quindle
