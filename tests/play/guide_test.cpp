// The tutorial, played as by a newcomer who goes wherever the arrow is.
#include "play/park.h"

namespace quindle {
namespace {

// The steps' places in the saved marks.
enum Step {
    // The values are indexes into the "guide_mark" string, one character a step, so renumbering
    // one makes the tests read another step's mark.
    NONE = 0,
    PICK_MONEY = 1,
    UNLOCK_GATE = 2,
    UNLOCK_R1 = 3,
    VIEW_R1 = 9,
    SIT_GATE = 15,
    UNLOCK_BALLOON = 24,
    UNLOCK_R12 = 29,
    SIT_R1 = 33,
    CAMERA_R2 = 34,
    CAMERA_TOILET = 45,
    CAMERA_BALLOON = 49,
    TOILET_FIRST_GUIDE = 50,
    PICK_MONEY_R1 = 51,
    VIEW_BALLOON = 53,
    VIEW_TOILET = 54,
    OPEN_UPGRADE_WINDOW = 57,
    GO_PARKOUR = 58,
    UNLOCK_B1 = 59,
    UNLOCK_B2 = 60,
    // Not a step but the length of the string that SaveFinished writes, so a step's place must
    // stay below it.
    MAX = 66
};

// Turns seconds into the frame numbers that the state reports: three minutes are 180 * 45 = 8100
// frames.
constexpr int kFramesPerSecond = 45;

// The height is dropped, so distances between such positions are measured on the ground. A place
// compared with one must have a y of 0 too, or its height would count as distance.
Vec3 PositionOf(const Json& object) {
    const Json& at = object["position"];
    return {at[0].AsFloat(), 0, at[2].AsFloat()};
}

class Tutorial : public ::testing::Test {
protected:
    // Runs after each test, also one that a failed assertion ended early, and while the game
    // member still exists. After a Quit, the question itself would launch the game again.
    void TearDown() override { EXPECT_EQ(game.State()["errors"], 0); }

    Json Manager() { return game.Find("GuideManager").at(0)["fields"]; }

    // An inactive arrow still has a position, so the active flag decides whether there is a place
    // to go.
    std::optional<Vec3> Arrow() {
        const Json arrow = Manager()["_objArrow"];
        return arrow["active"].AsBool() ? std::optional(PositionOf(arrow)) : std::nullopt;
    }

    // A preference that is not a string counts as no step finished. A string too short for the
    // step makes at() throw rather than pass as unfinished.
    bool HasFinished(Step step) {
        const Json marks = game.Pref("guide_mark");
        return marks.IsString() && marks.AsString().at(step) == '1';
    }

    // Replaces all the marks, not only those named: {NONE, UNLOCK_GATE, SIT_GATE} gives 66
    // characters with a '1' at places 0, 2 and 15. The tests call it before they enter the park.
    void SaveFinished(std::initializer_list<Step> steps) {
        std::string marks(MAX, '0');
        for (Step step : steps) marks[step] = '1';
        game.Set("guide_mark", marks);
    }

    // Whether a pad, post, pile or stop is there to be used.
    bool IsSomethingAt(Vec3 place) {
        for (const char* kind : {"SlotUnlockerProbe", "ConductorSit", "MoneyMatrix", "BusSchedule", "RidesUpgradeSit",
                                 "ToiletCleanerMarkPoint", "ToiletApartment"}) {
            for (const Json& object : game.Find(kind)) {
                // Inactive objects do not count, so an arrow at something not yet shown or already
                // used up fails the walk that follows it.
                if (object["active"].AsBool() && glm::distance(PositionOf(object), place) < 0.8f) return true;
            }
        }
        return false;
    }

    // Walks to each place that the arrow shows. A locked joystick makes the walk throw.
    void FollowUntil(const std::function<bool()>& isDone, float seconds = 120) {
        // The limit is in game frames from now: the default 120 seconds allow 5400, however fast
        // the machine runs.
        const int lastFrame = game.State()["frame"].AsInt() + static_cast<int>(seconds * kFramesPerSecond);
        while (!isDone()) {
            const Json state = game.Wait(0.2f);
            // A failed ASSERT returns from this helper only; the test that called it goes on with
            // its next line.
            ASSERT_LT(state["frame"].AsInt(), lastFrame) << "led nowhere: " << game.Pref("guide_mark").Dump();
            if (Game::Lists(state, "@interstitial")) game.Do("tap btnClose");
            const std::optional<Vec3> arrow = Arrow();
            // No walk is ordered while the guide's camera is flying. The goal is asked again
            // because the last wait may have reached it, and a further walk would then carry the
            // player past the moment the test wants.
            if (!arrow || state["camera"] == "GUIDE" || isDone()) continue;
            ASSERT_TRUE(IsSomethingAt(*arrow)) << "nothing at " << arrow->x << " " << arrow->z;
            game.Do("walk {} {}", arrow->x, arrow->z);
        }
    }

    // Each call has a limit of its own, so two in a row allow 240 seconds, and a failure tells
    // which stretch got stuck.
    void FollowUntilFinished(Step step) {
        FollowUntil([&] { return HasFinished(step); });
    }

    // Only waits and never walks, so the arrow must come to the place by itself. The camera must
    // be back from the flight as well, so that a walk can follow at once.
    void WaitForArrowAt(Vec3 place) {
        game.WaitUntil([&](const Json& state) {
            const std::optional<Vec3> arrow = Arrow();
            return state["camera"] != "GUIDE" && arrow && glm::distance(*arrow, place) < 0.5f;
        });
    }

    // Looks at every single frame, so even a short flight is not stepped over. Throws if the
    // camera has not changed within WaitUntil's 20 seconds.
    void WaitForCamera(std::string_view camera) {
        game.WaitUntil([&](const Json& state) { return state["camera"] == Json(camera); });
    }

    void WinLevelAndEnterPark() {
        game.Do("play level");
        game.Wait(1);
        game.Do("tap btnPark");
        game.WaitForWindow("IDLE_MAIN");
    }

    // The stars are saved before the park is entered; without them the arrow leads to the bus, as
    // a test below expects.
    void EnterWithStars() {
        game.Set("island_star_cnt", 30);
        park::Enter(game);
    }

    Game game;
};

TEST_F(Tutorial, LeadsFromTheFirstLaunchToMoneyWithinThreeMinutesAndOnToTheFirstUpgrade) {
    game.Boot();
    WinLevelAndEnterPark();
    FollowUntilFinished(PICK_MONEY_R1);
    const Json state = game.Wait(1);
    // The frame number is compared as it stands, so the boot and the first level count towards the
    // three minutes.
    EXPECT_LT(state["frame"].AsInt(), 180 * kFramesPerSecond);
    EXPECT_GT(std::stoi(state["money"].AsString()), 30) << "30 is left after the gate and the ride";
    for (Step step : {PICK_MONEY, UNLOCK_B1, UNLOCK_GATE, SIT_GATE, VIEW_R1, UNLOCK_R1, SIT_R1}) {
        EXPECT_TRUE(HasFinished(step)) << step;
    }

    FollowUntil([&] { return game.State()["mode"] == "BUS"; });
    EXPECT_TRUE(HasFinished(GO_PARKOUR));
    EXPECT_FALSE(HasFinished(CAMERA_BALLOON)) << "nothing lures the player off the bus stop";
    game.WaitForWindow("MAIN");
    EXPECT_FALSE(Arrow());

    WinLevelAndEnterPark();
    FollowUntilFinished(CAMERA_R2);
    FollowUntilFinished(OPEN_UPGRADE_WINDOW);
    EXPECT_TRUE(HasFinished(UNLOCK_BALLOON));
    EXPECT_TRUE(HasFinished(VIEW_BALLOON));
}

// The parameter is the step after which the game is quit and launched again on the same folder.
class TutorialRelaunch : public Tutorial, public ::testing::WithParamInterface<Step> {};

TEST_P(TutorialRelaunch, CarriesOnAfterQuittingAtAStep) {
    EnterWithStars();
    FollowUntilFinished(GetParam());
    game.Quit();
    park::Enter(game);
    FollowUntilFinished(PICK_MONEY_R1);
    FollowUntilFinished(CAMERA_BALLOON);
    // The walk is itself the check: it throws if the tutorial has left the joystick locked.
    game.Do("walk 0 16");
}

INSTANTIATE_TEST_SUITE_P(Steps, TutorialRelaunch,
                         ::testing::Values(UNLOCK_B1, UNLOCK_GATE, SIT_GATE, VIEW_R1, UNLOCK_R1, SIT_R1,
                                           PICK_MONEY_R1));

TEST_F(Tutorial, AFlightCutShortByQuittingIsShownAgain) {
    EnterWithStars();
    FollowUntilFinished(SIT_GATE);
    WaitForCamera("GUIDE");
    game.Quit();
    park::Enter(game);
    // The mark of SIT_GATE was saved before the quit, so this wait ends only if the flight that
    // follows that step starts over.
    WaitForCamera("GUIDE");
    FollowUntilFinished(UNLOCK_R1);
}

TEST_F(Tutorial, AWindowOpeningInMidFlightGivesBackTheCameraAndTheJoystick) {
    park::SaveOpenSlots(game, {1, 101});
    SaveFinished({NONE, UNLOCK_GATE, SIT_GATE});
    park::Enter(game);
    WaitForCamera("GUIDE");
    game.Wait(1.6f);  // parked at the pad
    game.Do("open IAP_NOADPACK");
    EXPECT_EQ(game.Wait(1)["camera"], "IDLE");
    EXPECT_FALSE(Arrow());
    game.Do("tap btnClose");
    // Following needs walks, so this also proves that the joystick was given back.
    FollowUntilFinished(UNLOCK_R1);
}

TEST_F(Tutorial, SkipsTheStepsThatThePlayerHasGonePast) {
    EnterWithStars();
    park::Visit(game, park::kRegionPad);
    park::Visit(game, park::kGatePad);
    park::Visit(game, park::kFirstRidePad);
    WaitForArrowAt({-9.25f, 0, 21.7f});
    // Finished although the test has visited only the three pads.
    EXPECT_TRUE(HasFinished(SIT_GATE));

    // Off to the bus before the ride has earned anything.
    park::Visit(game, park::kBusStop, 4);
    game.WaitForWindow("MAIN");
    game.Do("arrive");
    FollowUntilFinished(UNLOCK_R1);
    FollowUntilFinished(CAMERA_BALLOON);
}

TEST_F(Tutorial, DoesNotAskForAPostThatAWorkerHolds) {
    park::SaveOpenSlots(game, {1, 101, 201, 203});
    park::Enter(game);
    WaitForArrowAt({-6.4f, 0, 21.8f});
    FollowUntilFinished(PICK_MONEY_R1);
}

TEST_F(Tutorial, StartsFromTheBeginningForOneWhoFirstEntersAtLevelFive) {
    game.Set("cur_lv", 4);
    game.Boot();
    WinLevelAndEnterPark();
    // Guards the premise: if the saved number came to mean another level, the test would otherwise
    // pass without trying level five.
    ASSERT_EQ(game.State()["level"], 5);
    FollowUntilFinished(PICK_MONEY_R1);
    FollowUntilFinished(CAMERA_BALLOON);
    game.Do("walk {}", park::kFirstRidePost);
}

TEST_F(Tutorial, SendsOneWhoHasNoStarsToTheBus) {
    park::Enter(game);
    // 20 seconds, or 900 frames, instead of the default 120: the arrow must point to the bus
    // almost at once.
    FollowUntil([&] { return game.State()["mode"] == "BUS"; }, 20);
}

TEST_F(Tutorial, LeadsToTheFirstUpgradeAndThenToTheNextRegion) {
    park::SaveOpenSlots(game, {1, 101, 201, 10001, 301});
    SaveFinished({NONE, PICK_MONEY_R1, GO_PARKOUR, VIEW_BALLOON});
    game.Set("island_star_cnt", 60);
    park::Enter(game);
    FollowUntilFinished(OPEN_UPGRADE_WINDOW);
    game.WaitForWindow("FULL_UI_GUIDE");
    game.Wait(1);
    game.Do("tap comUpTicket/btnUpgrade");
    // The guide's window must go by the upgrade alone, before the tap below closes the other one.
    EXPECT_FALSE(Game::Lists(game.Wait(1), "FULL_UI_GUIDE"));
    game.Do("tap btnClose");
    FollowUntilFinished(CAMERA_TOILET);
    EXPECT_TRUE(HasFinished(VIEW_TOILET));
    EXPECT_TRUE(HasFinished(UNLOCK_B2));
}

TEST_F(Tutorial, ShowsANewToiletWhateverStepIsPendingAndLeadsItsPaperRound) {
    park::SaveOpenSlots(game, {1, 2, 101, 201, 10001, 301});
    game.Set("coin_cnt_big", "1500");
    park::Enter(game);
    park::Visit(game, "-30 21.5", 4);
    // Guards the premise that an earlier step is still pending as the toilet is shown.
    ASSERT_FALSE(HasFinished(PICK_MONEY_R1));
    const Json slot = game.Find("ToiletSlot").at(0)["fields"];
    EXPECT_EQ(slot["_objToilets"]["active"], true);
    EXPECT_EQ(slot["_objTrolley"]["active"], true);

    // The two cubicles are 1.8 apart, well over the 0.5 that WaitForArrowAt allows, so the arrow
    // at one is not taken for the other.
    const Vec3 trolley(-26.8f, 0, 27.8f), lastCubicle(-25.6f, 0, 31.1f), nextCubicle(-27.4f, 0, 31.1f);
    for (const Vec3& stop : {trolley, lastCubicle}) {
        WaitForArrowAt(stop);
        game.Do("walk {} {}", stop.x, stop.z);
    }
    WaitForArrowAt(nextCubicle);
}

TEST_F(Tutorial, LeadsARichPlayerThroughEveryRegionAndAttraction) {
    park::SaveOpenSlots(game, {1, 101, 201});
    SaveFinished({NONE, PICK_MONEY_R1, GO_PARKOUR, OPEN_UPGRADE_WINDOW});
    game.Set("coin_cnt_big", "100000000");
    game.Set("island_star_cnt", 3000);
    // Puts the fire off, where the fire's own test saves 0 to have it at once.
    game.Set("next_fire_time", 9999);
    park::Enter(game);
    // The mark alone is not enough: the paper round goes on until the arrow disappears while the
    // camera is still the porter's.
    FollowUntil(
        [&] { return HasFinished(TOILET_FIRST_GUIDE) && game.State()["camera"] == "TOILET_PORTER" && !Arrow(); });
    game.Do("walk -30 15.5");  // every cubicle has its paper
    // Ten minutes, or 27000 frames, for all the regions in one go.
    FollowUntil([&] { return HasFinished(UNLOCK_R12); }, 600);
}

TEST_F(Tutorial, LeadsTheColaWorkerToTheTruckAndBack) {
    park::SaveOpenSlots(game, {1, 2, 3, 101, 201, 12001});
    park::SkipTutorial(game);
    game.Set("cola_in_store", 0);
    park::Enter(game);
    park::Visit(game, "33 24", 1);
    game.Do("tap btnDIY");
    // The first leg goes to the truck and the second back; the arrow is read anew for each, after
    // a second in which it can move on.
    for (int leg = 0; leg < 2; ++leg) {
        game.Wait(1);
        const std::optional<Vec3> stop = Arrow();
        ASSERT_TRUE(stop);
        game.Try(fmt::format("walk {} {}", stop->x, stop->z));  // delivering stops the worker short
    }
    game.Wait(1);
    // The store was saved empty, so anything in it was delivered here.
    EXPECT_GT(game.Pref("cola_in_store").AsInt(), 0);
    EXPECT_FALSE(Arrow());
}

TEST_F(Tutorial, StillLeadsThePaperRoundAndBackToTheBusWhenEveryStepIsFinished) {
    park::SaveOpenSlots(game, {1, 2, 101, 201, 301, 10001, 9901});
    park::SkipTutorial(game);
    park::Enter(game);

    game.Do("walk -26.8 27.8");  // the trolley
    game.Wait(1);
    const std::optional<Vec3> cubicle = Arrow();
    // Stops the test here when no arrow shows, since the lines below read the place from it.
    ASSERT_TRUE(cubicle);
    EXPECT_TRUE(IsSomethingAt(*cubicle));
    game.Do("walk {} {}", cubicle->x, cubicle->z);
    game.Do("walk -29.7 21.5");  // off duty
    game.WaitUntil([&](const Json& state) { return state["camera"] == "IDLE"; }, 40);

    game.Do("open MORE_TOURIST_ASK");
    game.Wait(1);
    game.Do("tap btnClose");
    // With every step finished, it is the window opened and closed above that is to bring the
    // arrow to the bus.
    FollowUntil([&] { return game.State()["mode"] == "BUS"; }, 30);
}

TEST_F(Tutorial, TheFireIconLeadsToWhereTheFireIsFought) {
    park::SaveOpenSlots(game, {1, 2, 101, 201, 301, 9901});
    park::SkipTutorial(game);
    game.Set("next_fire_time", 0);
    park::Enter(game);
    game.Do("tap btnFire");
    game.Wait(0.2f);
    const std::optional<Vec3> spot = Arrow();
    ASSERT_TRUE(spot);
    game.Do("walk {} {}", spot->x, spot->z);
    game.WaitForWindow("FIRE_ASK");
}

TEST_F(Tutorial, TheCompassStillAnswersEachTapWhenEveryStepIsFinished) {
    park::SaveOpenSlots(game, {1, 101, 201, 10001, 301});
    park::SkipTutorial(game);
    park::Enter(game);
    game.Wait(20);
    // The second round shows that the compass does not work just once: the arrow must have gone
    // before it is tapped again.
    for (int tap = 0; tap < 2; ++tap) {
        game.Do("walk 0 -4");
        ASSERT_FALSE(Arrow());
        game.Do("tap btnCompass");
        WaitForCamera("GUIDE");
        // Waiting for GUIDE first matters: the camera may still be IDLE right after the tap, and
        // this wait would then end before the flight began.
        WaitForCamera("IDLE");
        const std::optional<Vec3> queue = Arrow();
        ASSERT_TRUE(queue);
        EXPECT_EQ(game.Find("PlayerGuidePointer").at(0)["fields"]["_objArrow"]["active"], true);
        game.Do("walk {} {}", queue->x + 1.75f, queue->z - 2.3f);  // its post
        game.Wait(2);
    }
    EXPECT_FALSE(Arrow());
}

}  // namespace
}  // namespace quindle
