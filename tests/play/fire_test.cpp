/*
 * Plays the park's fire event from outbreak to reward through the driver, then reads the outcome
 * from game objects, preferences and reported events. The fixture saves a park with a fire already
 * due, and park::Enter then starts play, so a test that needs another save or countdown must set
 * it before entering. Two preferences link the tests: next_fire_time counts down to the next fire,
 * and cnt_fire_complete decides which ride burns.
 */
#include "engine/assets/files.h"
#include "play/park.h"

namespace quindle {
namespace {

constexpr int kRides = 12, kFlames = 6;
// A mask, not a whole value: _markClosed may hold other bits too. With 5 (binary 101) the ride
// burns, with 3 (binary 011) it does not.
constexpr int kEmergencyBit = 1 << 2;
constexpr const char* kFirstRideSpot = "-14.1 20.7";
constexpr const char* kBesideFirstRideSpot = "-14.1 17";

class PlayFire : public ::testing::Test {
protected:
    PlayFire() {
        park::SaveOpenSlots(game, {1, 2, 101, 201, 301, 9901});
        park::SkipTutorial(game);
        game.Set("next_fire_time", 0);
    }

    // 0 when nothing burns.
    int BurningRide() {
        for (const Json& ride : game.Find("Rides")) {
            if (ride["fields"]["_markClosed"].AsInt() & kEmergencyBit) return ride["fields"]["_idRides"].AsInt();
        }
        return 0;
    }

    void WatchVideo(std::string_view button) {
        game.Do("tap {}", button);
        game.Wait(7);
        game.Do("tap btnClose");
    }

    std::vector<int> ReportedMarks() {
        std::vector<int> marks;
        // Kept in a named variable because the loop walks items inside it; before C++23 a
        // temporary in a chained call would be gone before the first pass. Reading also drains the
        // events, so a second call reports only newer marks.
        const Json answer = game.Do("events");
        for (const Json& event : answer["events"].items()) {
            if (event["name"] == Json("park_fire")) marks.push_back(event["params"]["mark"].AsInt());
        }
        return marks;
    }

    // Lets 3 seconds of game time pass before reading, so calling it moves countdowns and flames
    // on as well. Its place among the other checks matters.
    int64_t Money() { return std::stoll(game.Wait(3)["money"].AsString()); }
    int Flames() { return park::CountActive(game, "ParkFireProbe"); }

    Game game;
};

TEST_F(PlayFire, TheTruckPutsItOutAndTheFreeRewardIsATenthOfTheFullOne) {
    game.Set("gem_cnt", 2);
    park::Enter(game);
    EXPECT_EQ(BurningRide(), 1);
    EXPECT_NE(game.Node("btnFire"), Json());
    const int64_t atFirst = Money();
    game.Do("chore fire");
    const int64_t tenth = Money() - atFirst;
    EXPECT_GT(tenth, 0);
    EXPECT_EQ(BurningRide(), 0);
    EXPECT_EQ(game.Node("btnFire"), Json());
    EXPECT_EQ(game.State()["camera"], "IDLE");
    EXPECT_THAT(ReportedMarks(), ::testing::ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(game.Pref("cnt_fire_complete"), 1);

    park::Visit(game, kBesideFirstRideSpot, 570);
    EXPECT_EQ(BurningRide(), 0);
    game.Wait(30);
    // The visit's 570 and this wait of 30 make up the 600 between fires. One completed fire moves
    // the next one on to ride 2.
    EXPECT_EQ(BurningRide(), 2);
    park::Visit(game, "-14.1 43.7", 1);
    game.Do("tap FIRE_ASK/btnDIY");
    game.Wait(1);
    game.Do("chore spray");
    const int64_t before = Money();
    EXPECT_EQ(game.Do("tap btnUseGem")["gems"], 0);
    // Whole-number division drops the remainder, so a full reward of 1234 would match a free one
    // of 123.
    EXPECT_EQ((Money() - before) / 10, tenth);
    EXPECT_EQ(game.State()["errors"], 0);
}

TEST_F(PlayFire, TheHelicopterPutsItOutAtTheEndOfItsFlight) {
    park::Enter(game);
    park::Visit(game, kFirstRideSpot, 1);
    WatchVideo("btnGetStaff");
    EXPECT_EQ(game.Wait(3)["camera"], "FIRE_TRUCK");
    EXPECT_EQ(Flames(), kFlames);
    const int64_t before = Money();
    // The flames still burned before the Money call above; its 3 second wait is what lets the
    // helicopter finish.
    EXPECT_EQ(Flames(), 0);
    WatchVideo("btnWatchAd");
    EXPECT_GT(Money(), before);
    EXPECT_FALSE(game.IsOpen("FIRE_FIGHT"));
    // The countdown restarts from 600 and has already run through Money's wait, hence the margin
    // of 4.
    EXPECT_NEAR(game.Pref("next_fire_time").AsInt(), 600, 4);
}

TEST_F(PlayFire, AHelicopterLeftHalfwayPutsItOutButItCountsOnlyAtTheNextVisitToTheTruck) {
    park::Enter(game);
    park::Visit(game, kFirstRideSpot, 1);
    WatchVideo("btnGetStaff");
    game.Wait(1.5f);
    game.Do("tap FIRE_FIGHT/btnExit");
    EXPECT_EQ(game.Wait(10)["camera"], "IDLE");
    EXPECT_EQ(Flames(), 0);
    EXPECT_EQ(BurningRide(), 0);
    const int64_t before = Money();
    park::Visit(game, kBesideFirstRideSpot, 5);
    // Passing beside the ride is not enough. The count stays unset until the player steps on the
    // truck's spot again, which then adds 1 but pays nothing.
    EXPECT_EQ(game.Pref("cnt_fire_complete"), Json());

    park::Visit(game, kFirstRideSpot, 1);
    game.Do("tap FIRE_ASK/btnDIY");
    game.Wait(1);
    game.Do("tap FIRE_FIGHT/btnExit");
    EXPECT_EQ(game.Wait(6)["camera"], "IDLE");
    EXPECT_EQ(Money(), before);
    EXPECT_EQ(game.Pref("cnt_fire_complete"), 1);
    EXPECT_NEAR(game.Pref("next_fire_time").AsInt(), 600, 10);
    EXPECT_EQ(game.State()["errors"], 0);
}

TEST_F(PlayFire, LeavingHalfwayGivesTheJoystickBackAndItBurnsOnAfterARelaunch) {
    // A count below zero must still lead to a real ride: the fire is expected at ride 1.
    game.Set("cnt_fire_complete", -3);
    park::Enter(game);
    park::Visit(game, kFirstRideSpot, 1);
    game.Do("tap FIRE_ASK/btnDIY");
    game.Wait(1);
    game.Do("tap btnExit");
    EXPECT_EQ(park::Visit(game, kBesideFirstRideSpot, 1)["camera"], "IDLE");
    EXPECT_EQ(park::CountActive(game, "FireTruck"), 0);
    EXPECT_EQ(Flames(), kFlames);

    game.Quit();
    park::Enter(game);
    EXPECT_EQ(BurningRide(), 1);
}

TEST_F(PlayFire, TheCountdownRunsOnThroughTheBusRun) {
    game.Set("next_fire_time", 20);
    EXPECT_EQ(game.Boot()["mode"], "BUS");
    // Longer than the 20 set above, so the fire falls due before the park is entered.
    game.Wait(25);
    park::Enter(game);
    EXPECT_EQ(BurningRide(), 1);
}

TEST_F(PlayFire, NothingCountsWithoutTheToiletAndAFireWithNoRideToBurnIsPutOff) {
    park::SaveOpenSlots(game, {1, 101});
    game.Set("next_fire_time", -5);
    park::Enter(game);
    EXPECT_EQ(game.Wait(60)["errors"], 0);
    EXPECT_EQ(game.Node("btnFire"), Json());
    // Still exactly 30 after a wait of 60: the overdue fire was put off once, and the countdown
    // then stood still.
    EXPECT_EQ(game.Pref("next_fire_time"), 30);
}

TEST(PlayFireWithoutItsPack, NothingBurnsAndTheFireIsTriedAgainLater) {
    // Declared before the game, so it is destroyed after it and outlives the process that reads
    // from it.
    const ScratchFolder assets;
    std::filesystem::copy(Assets::Folder(), assets.path(), std::filesystem::copy_options::recursive);
    std::filesystem::remove(assets.path() / "EmbedAssets" / "fire_event");
    Game game({"--assets", assets.path()});
    park::SaveOpenSlots(game, {1, 2, 101, 201, 301, 9901});
    park::SkipTutorial(game);
    game.Set("next_fire_time", 0);
    park::Enter(game);
    for (int tries = 0; tries < 2; ++tries) {
        game.Wait(6);
        EXPECT_EQ(game.Node("btnFire"), Json());
        const int secondsToFire = game.Pref("next_fire_time").AsInt();
        EXPECT_GT(secondsToFire, 0);
        EXPECT_LE(secondsToFire, 30);
        // At most 30 are left here, so this wait reaches zero. A positive value on the second pass
        // therefore shows that the countdown was set again.
        game.Wait(30);
    }
    EXPECT_EQ(park::CountActive(game, "ParkFireProbe"), 0);
    EXPECT_EQ(game.State()["mode"], "IDLE");
}

class PlayFireAtRide : public PlayFire, public ::testing::WithParamInterface<int> {};

TEST_P(PlayFireAtRide, TheSpotCanBeWalkedToAndTheGunReachesEveryFlame) {
    std::vector<int> slots = {1, 2, 3, 4, 5, 6, 7, 8, 101, 9901};
    // Gives 201 for ride 1 up to 1301 for ride 12.
    for (int ride = 1; ride <= kRides; ++ride) slots.push_back(ride * 100 + 101);
    park::SaveOpenSlots(game, slots);
    // The ride that burns is one past the count, so 4 completed fires put the fifth on ride 5. Set
    // before entering, as the fire starts there.
    game.Set("cnt_fire_complete", GetParam() - 1);
    park::Enter(game);
    ASSERT_EQ(BurningRide(), GetParam());
    for (const Json& scene : game.Find("FireSceneProbe")) {
        for (const Json& ride : game.Find("Rides")) {
            if (ride["fields"]["_idRides"] != scene["fields"]["_ridesId"]) continue;
            EXPECT_EQ(ride["position"], scene["position"]);
        }
    }
    game.Do("chore fire");
    EXPECT_EQ(game.Pref("cnt_fire_complete"), GetParam());
}
// Range leaves out its end, so the + 1 is needed to include ride 12.
INSTANTIATE_TEST_SUITE_P(Each, PlayFireAtRide, ::testing::Range(1, kRides + 1));

}  // namespace
}  // namespace quindle
