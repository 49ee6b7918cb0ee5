/*
 * Follows the toilet from its purchase through paper, carrying and the hired cleaner. The fixture
 * only writes preferences, so a test can still change them before it enters the park. Results come
 * from three places: the saved uses of each cubicle, the active objects of a class, and the
 * camera, which tells whether the player is carrying paper or walking freely.
 */
#include <numeric>

#include "play/park.h"
#include "play/saves.h"

namespace quindle {
namespace {

constexpr const char* kToiletPad = "-30 21.5";
constexpr const char* kAskPost = "-27.7 22.7";
constexpr const char* kTrolley = "-26.8 27.8";
constexpr const char* kThirdCubicle = "-30.9 31";
constexpr const char* kForecourt = "-29.7 21.5";
constexpr int kCubicles = 6;
// Every attraction but the toilet.
constexpr int kNeedsOnlyTheToilet = 0xffff;

class PlayToilet : public ::testing::Test {
protected:
    // Nothing is started here; each test calls park::Enter when its own preferences are in place.
    PlayToilet() {
        park::SaveOpenSlots(game, {1, 2, 101, 201, 203, 301, 303, 9901});
        game.Set("next_fire_time", 9999);
        park::SkipTutorial(game);
    }

    // The uses left in each cubicle, as saved.
    std::vector<int> SavedPaper() {
        // The uses are read from the save, so the game gets time to write the latest ones.
        game.Wait(6);
        std::vector<int> paper;
        const Json saved = Json::Parse(game.Pref("toilet_info").AsString());
        for (const Json& cubicle : saved["lstToiletInfo"].items()) paper.push_back(cubicle["paper"].AsInt());
        return paper;
    }

    void WatchVideo(std::string_view button) {
        game.Do("tap {}", button);
        game.Wait(7);
        game.Do("tap btnClose");
        game.Wait(0.2f);
    }

    int HiredSeconds() { return game.Pref("toilet_cleaner_time").AsInt(); }
    int Count(std::string_view componentClass) { return park::CountActive(game, componentClass); }

    Game game;
};

TEST_F(PlayToilet, ANewToiletAdmitsNobodyUntilPaperIsBrought) {
    // Replaces the fixture's slots with fewer, so that the toilet is still to be bought at its
    // pad.
    park::SaveOpenSlots(game, {1, 2, 101, 201, 301});
    game.Set("coin_cnt_big", "1000000");
    park::Enter(game);
    park::Visit(game, kToiletPad, 25);
    ASSERT_EQ(Count("ToiletApartment"), kCubicles);
    EXPECT_EQ(game.Pref("toilet_info"), Json());

    game.Do("chore paper");
    EXPECT_EQ(game.Wait(40)["errors"], 0);
    const std::vector<int> paper = SavedPaper();
    // A roll is good for 3 uses, so six cubicles hold 18 at most, and six visits leave 12 or
    // fewer.
    EXPECT_LE(std::reduce(paper.begin(), paper.end()), kCubicles * 3 - 6) << "its six first visitors have been";
    EXPECT_EQ(game.State()["camera"], "IDLE");
}

TEST_F(PlayToilet, AnEmptyCubicleTakesOneRollAndLeavingHalfwayReturnsTheRest) {
    // Only the third cubicle lacks paper. All are equally dirty, so the five waiting tourists must
    // not use up what the others hold.
    game.Set("toilet_info", R"({"lstToiletInfo": [{"paper": 9, "pollut": 7}, {"paper": 9, "pollut": 7},
        {"paper": 0, "pollut": 7}, {"paper": 9, "pollut": 7}, {"paper": 9, "pollut": 7}, {"paper": 9, "pollut": 7}]})");
    park::SaveTourists(game, 5, kNeedsOnlyTheToilet);
    park::Enter(game);
    EXPECT_EQ(park::Visit(game, kTrolley, 1)["camera"], "TOILET_PORTER");
    EXPECT_EQ(Count("ToiletPaper"), 6);
    park::Visit(game, kThirdCubicle, 3);
    // One of the six rolls went into the empty cubicle; the other five disappear when the player
    // walks out.
    EXPECT_EQ(Count("ToiletPaper"), 5);

    EXPECT_EQ(park::Visit(game, kForecourt, 30)["camera"], "IDLE");
    EXPECT_EQ(Count("ToiletPaper"), 0);
    EXPECT_EQ(Count("ParkPlayer"), 1);
    // The third cubicle has the 3 uses of its roll, and the nines are untouched.
    EXPECT_THAT(SavedPaper(), ::testing::ElementsAre(9, 9, 3, 9, 9, 9)) << "and dirty cubicles stay shut";
}

TEST_F(PlayToilet, EveryWayOutOfTheCarryingWindowBringsTheOwnerBack) {
    park::Enter(game);
    const std::vector<std::string> waysOut[] = {
        {"tap btnExit"}, {"walk -22 15"}, {fmt::format("walk {}", kTrolley), fmt::format("walk {}", kForecourt)}};
    for (const auto& commands : waysOut) {
        SCOPED_TRACE(commands.front());
        // Steps off the ask post first, so that each round arrives there anew and the window opens
        // again.
        park::Visit(game, kForecourt, 0.5f);
        park::Visit(game, kAskPost, 1);
        game.Do("tap TOILET_PAPER_ASK/btnDIY");
        EXPECT_EQ(game.Wait(1)["camera"], "TOILET_PORTER");
        for (const std::string& command : commands) game.Do("{}", command);
        EXPECT_EQ(game.Wait(1)["camera"], "IDLE");
        EXPECT_FALSE(game.IsOpen("TOILET_PAPER_MOVING"));
        // The walking owner is back, and just once: a way out must not leave a second one behind.
        EXPECT_EQ(Count("ParkPlayer"), 1);
    }
}

TEST_F(PlayToilet, TheBotGetsOnFromItsPostWhereTheAskStaysOpen) {
    park::Enter(game);
    park::Visit(game, kAskPost, 1);
    ASSERT_TRUE(game.IsOpen("TOILET_PAPER_ASK"));
    ExpectToCarryOn(game);
}

TEST_F(PlayToilet, TheCleanerServesACrowdWorksOnAfterARelaunchAndLeavesOnTime) {
    park::SaveTourists(game, 30, kNeedsOnlyTheToilet);
    game.Set("toilet_cleaner_time", 2);
    park::Enter(game);
    EXPECT_EQ(Count("ToiletCleaner"), 0);
    park::Visit(game, kAskPost, 1);
    WatchVideo("btnGetStaff");
    // The video adds 300 seconds to the 2 left over instead of replacing them.
    EXPECT_EQ(HiredSeconds(), 302);
    game.Wait(20);
    game.Quit();

    park::Enter(game);
    EXPECT_EQ(Count("ToiletCleaner"), 1);
    park::Visit(game, kTrolley, 1);
    const int before = HiredSeconds();
    // At least the 20 seconds waited have gone from the 302, so the time was saved and has not
    // started afresh.
    EXPECT_LT(before, 282);
    WatchVideo("btnToiletCleaner");
    // The tolerance covers the time that passes around the video.
    EXPECT_NEAR(HiredSeconds(), before + 300, 2);
    // Hiring again extends the time of the cleaner at work and does not bring a second one.
    EXPECT_EQ(Count("ToiletCleaner"), 1);

    park::Visit(game, kForecourt, 1);
    // Waits out the whole remaining time and 30 seconds more, in which the cleaner and the last
    // visitors can leave.
    EXPECT_EQ(game.Wait(HiredSeconds() + 30.f)["errors"], 0);
    EXPECT_EQ(Count("ToiletCleaner"), 0);
    EXPECT_EQ(HiredSeconds(), 0);
    EXPECT_EQ(Count("Tourist"), 0) << "all have been, and gone home";
}

}  // namespace
}  // namespace quindle
