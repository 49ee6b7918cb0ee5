// The bus run, played by touch from the launch to the settle window.
#include "play/run.h"

namespace quindle {
namespace {

using namespace run;

// Levels are numbered from 1, so the suite below runs over Range(1, kLevels + 1), which is 1 to
// 11. Buses are numbered from 0 to 6.
constexpr int kLevels = 11;
constexpr int kBuses = 7;

// Asks the game for its whole event log on each call and keeps the events of this name whose sink
// is "analytics", so one sent to another sink as well is not counted twice. The result is empty if
// none matches.
Json::Items Events(Game& game, std::string_view name) {
    Json::Items events = game.Do("events")["events"].items();
    std::erase_if(events,
                  [name](const Json& each) { return each["sink"] != "analytics" || each["name"].AsString() != name; });
    return events;
}

TEST(BusRun, AFreshSaveWinsTheFirstLevelByHoldingAndGoesOnToTheNext) {
    Game game;
    // A level below the first: the launch must bring -3 up to level 1.
    game.Set("cur_lv", -3);
    EXPECT_EQ(game.Boot()["level"], 1);
    const float start = BusX(game);
    game.Wait(1);
    EXPECT_EQ(BusX(game), start);

    game.Do("down 500 480");
    game.WaitForWindow("SETTLE", 45);
    game.Do("up");
    // The save is already on level 2 while the settle window shows, but the report names level 1,
    // the one that was played.
    EXPECT_EQ(game.Pref("cur_lv"), 2);
    EXPECT_EQ(game.Pref("game_type"), 2);
    const Json report = Events(game, "game_end").at(0)["params"];
    EXPECT_EQ(report["game_stage"], 1);
    EXPECT_EQ(report["fail"], 0);

    game.Wait(3);
    game.Do("tap btnNoThanks");
    const Json next = game.WaitForWindow("MAIN");
    EXPECT_EQ(next["level"], 2);
    EXPECT_EQ(next["camera"], "BUS");
    EXPECT_EQ(next["errors"], 0);
}

TEST(BusRun, AWreckedBusComesBackAndARevivePutsItsRidersBackAboard) {
    Game game;
    // With no ad to be had, the revive is paid in gems, and it takes both: 0 are left after the
    // tap.
    game.Set("gem_cnt", 2);
    game.WriteSettings(R"({"ads": {"fill": false}})");
    game.Boot();
    const float start = BusX(game);
    const int riders = Ditch(game);
    // More than ten riders, so that the comparison after the revive cannot pass with an empty bus.
    EXPECT_GT(riders, 10);
    EXPECT_EQ(Events(game, "traffic_accident").size(), 1);

    game.Wait(4.5f);
    // More than 50 past the start rules out a bus that was merely put back there; the upper bound
    // keeps the rebirth short of x = -200.
    EXPECT_THAT(BusX(game), ::testing::AllOf(::testing::Gt(start + 50), ::testing::Lt(-200)));
    EXPECT_EQ(game.Do("tap comRevive")["gems"], 0);
    EXPECT_EQ(Passengers(game, kSeated), riders);
    EXPECT_TRUE(Game::Lists(game.Do("play level"), "SETTLE"));
}

TEST(BusRun, AReviveVideoStartedAtTheLastMomentStillCounts) {
    Game game;
    game.Boot();
    const int riders = Ditch(game);
    game.WaitUntil([&](const Json&) { return !game.Node("comRevive").IsNull(); });
    // The offer has been open for 4 seconds at the tap and for 10 when the video is accepted. Half
    // a second later the riders must be seated and the offer gone.
    game.Wait(4);
    game.Do("tap comRevive");
    game.Wait(6);
    game.Do("tap @rewarded/btnAccept");
    game.Wait(0.5f);
    EXPECT_EQ(Passengers(game, kSeated), riders);
    EXPECT_TRUE(game.Node("comRevive").IsNull());
}

TEST(BusRun, ArrivingWithNobodyAboardFailsAndTheLevelIsTriedAgain) {
    Game game;
    game.Boot();
    Ditch(game);
    const Json end = game.Do("play level");
    EXPECT_TRUE(Game::Lists(end, "FAIL"));
    EXPECT_EQ(end["level"], 1);

    game.Wait(3);
    game.Do("tap btnTryAgain");
    const Json again = game.Do("play level");
    // A failed run leaves the level at 1, so a 2 here shows that the second try was played and
    // won.
    EXPECT_EQ(again["level"], 2);
    EXPECT_EQ(again["errors"], 0);
}

TEST(BusRun, AWreckIsNotRebornInThePark) {
    Game game;
    game.Boot();
    Ditch(game);
    game.Do("arrive");
    // Five seconds is longer than the 4.5 after which an earlier test finds a wrecked bus back on
    // the road, so a rebirth still pending at the arrival would show here.
    EXPECT_EQ(game.Wait(5)["camera"], "IDLE");
    EXPECT_THAT(game.Find("Bus"), ::testing::IsEmpty());
    EXPECT_EQ(Passengers(game, kBlownOut), 0);
}

TEST(BusRun, ABusChosenInTheGarageTakesTheStartAndPlaysTheLevel) {
    Game game;
    // Bits 0 and 1 are set; the bus picked below is number 1.
    game.Set("bus_buy_info", 0b11);
    game.Boot();
    const float start = BusX(game);
    for (const char* button : {"btnGarage", "BUS_SELECT/btnNext", "BUS_SELECT/btnUsing"}) {
        game.Wait(1);
        game.Do("tap {}", button);
    }
    game.Wait(1);
    EXPECT_EQ(game.Pref("bus_using"), 1);
    EXPECT_EQ(game.Find("AirplaneController").at(0)["name"], "Camper");
    EXPECT_EQ(BusX(game), start);
    EXPECT_TRUE(Game::Lists(game.Do("play level"), "SETTLE"));
}

TEST(BusRun, ThirtyRestartsLeaveNothingBehind) {
    Game game;
    game.Set("bus_using", 4);
    game.WriteSettings(R"({"ads": {"fill": false}})");
    game.Boot();
    // The baseline is taken after the same 5 seconds that follow each restart, so both counts are
    // of a scene that has had equal time to come to rest.
    const Json objects = game.Wait(5)["objects"];
    const float start = BusX(game);
    for (int restart = 0; restart < 30; ++restart) {
        // Some come while a wreck waits for its rebirth, the others with riders aboard.
        if (restart % 5 == 0) {
            // Rounds 0, 5, 10, 15, 20 and 25: six wrecks among the thirty restarts.
            Ditch(game);
        } else {
            game.Do("play level 6");
            game.Do("up");
            game.Do("step 1");
        }
        game.Do("tap btnRestart");
        ASSERT_EQ(game.Wait(5)["objects"], objects) << restart;
        ASSERT_NEAR(BusX(game), start, 1) << restart;
    }
    EXPECT_EQ(game.State()["errors"], 0);
}

TEST(BusRun, HoldingAllTheWayDoesNotWinEveryLevel) {
    // Each call has a game of its own, so no progress carries over, and the finger stays down for
    // the whole 90 seconds.
    const auto holdingWins = [](int level) {
        Game game;
        game.Set("cur_lv", level);
        game.Boot();
        game.Do("down 500 480");
        return Game::Lists(game.Wait(90), "SETTLE");
    };
    // Goes down from level 11 and stops at the first that holding does not win, so usually few
    // games are played. Reaching 0 means that holding won them all.
    int level = kLevels;
    while (level > 0 && holdingWins(level)) --level;
    EXPECT_GT(level, 0);
}

// The parameter is the level's number.
class EveryLevel : public ::testing::TestWithParam<int> {};

TEST_P(EveryLevel, IsWonByTheBotWithEveryBusAndWithoutAWreck) {
    for (int bus = 0; bus < kBuses; ++bus) {
        SCOPED_TRACE(fmt::format("bus {}", bus));
        // A new game for each bus, since a win moves cur_lv on; the seeds are 1 to 7.
        Game game({"--seed", std::to_string(bus + 1)});
        game.Set("cur_lv", GetParam());
        game.Set("bus_using", bus);
        game.Boot();
        const Json end = game.Do("play level");
        EXPECT_TRUE(Game::Lists(end, "SETTLE"));
        EXPECT_EQ(end["errors"], 0);
        EXPECT_THAT(Events(game, "traffic_accident"), ::testing::IsEmpty());
    }
}

TEST_P(EveryLevel, LetsARebornBusTakeOffFromTheRoadThatItIsOn) {
    // A take-off must lie more than 8 past the station and at least 30 before the end of its road.
    // For a station at 100 on a road from 50 to 200, that is above 108 and up to 170.
    constexpr float kRebirthReach = 8, kRunAfterTakeOff = 30;
    Game game;
    game.Set("cur_lv", GetParam());
    game.Boot();
    std::vector<float> takeOffs;
    std::vector<std::pair<float, float>> roads;
    for (const Json& box : game.Find("BoxCollider")) {
        // A collider's center is an offset from its object's position, and its size is the full
        // width: position 100, center 5 and size 40 give a road from 85 to 125.
        const float middle = box["position"][0].AsFloat() + box["fields"]["center"][0].AsFloat();
        const float half = box["fields"]["size"][0].AsFloat() / 2;
        if (box["name"] == "take_off") takeOffs.push_back(middle);
        if (box["name"] == "road") roads.emplace_back(middle - half, middle + half);
    }

    const auto stations = game.Find("BusStation");
    // Without this, a level with no stations would pass the loop unchecked.
    EXPECT_GE(stations.size(), 2);
    for (const Json& station : stations) {
        const float x = station["position"][0].AsFloat();
        const auto road = std::ranges::find_if(roads, [x](auto each) { return each.first < x && x < each.second; });
        // Must stop the test here, as road is dereferenced below.
        ASSERT_NE(road, roads.end()) << x;
        EXPECT_THAT(takeOffs, ::testing::Contains(::testing::AllOf(::testing::Gt(x + kRebirthReach),
                                                                   ::testing::Le(road->second - kRunAfterTakeOff))));
    }
}
INSTANTIATE_TEST_SUITE_P(BusRun, EveryLevel, ::testing::Range(1, kLevels + 1), ::testing::PrintToStringParamName());

TEST(TestTrack, TheCarAndTheTrainGetThroughAHitAndACrashToTheFinish) {
    for (const bool isTrain : {false, true}) {
        SCOPED_TRACE(isTrain ? "the train" : "the car");
        Game game;
        game.Set("bus_using", isTrain ? 1 : 0);
        game.Do("scene TestTrack");
        game.Boot();
        game.Do("down 500 480");
        const auto waitFor = [&game](int state, int count) {
            game.WaitUntil([&](const Json&) { return Passengers(game, state) == count; });
        };
        // The order matters: all 6 must be aboard first, or the 5 could be met while they are
        // still boarding. Then the hit costs one rider and the crash the rest.
        waitFor(kSeated, 6);
        waitFor(kSeated, 5);
        waitFor(kSeated, 0);
        const float crash = BusX(game);
        game.Wait(3.5f);
        // The bus must be back more than 50 behind the place of the crash.
        EXPECT_LT(BusX(game), crash - 50);

        const Json end = game.WaitForWindow("SETTLE", 40);
        EXPECT_EQ(end["level"], 2);
        EXPECT_EQ(end["errors"], 0);
        if (isTrain) {
            EXPECT_EQ(game.Find("TrainBus").at(0)["fields"]["_cntBody"], 4);
        }
    }
}

}  // namespace
}  // namespace quindle
