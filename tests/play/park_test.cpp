#include "play/park.h"

#include <gmpxx.h>

#include "play/saves.h"

namespace quindle::park {
namespace {

constexpr const char* kFortune = "123456789012345678901234567890";
constexpr int kFirstTicket = 10;
// A launch brings back no more tourists than this.
constexpr int kMostTouristsKept = 100;

mpz_class Amount(const Json& text) {
    return mpz_class(text.AsString().empty() ? "0" : text.AsString());
}

// All the money that the save accounts for: in the wallet, on piles and paid into pads other than the regions'.
mpz_class SavedMoney(Game& game) {
    mpz_class sum = Amount(game.Pref("coin_cnt_big"));
    const Json rides = Json::Parse(game.Pref("rides_inst").AsString());
    for (const Json& pile : rides["moneyStrInHub"].items()) sum += Amount(pile);
    for (const Json& slot : rides["allRides"].items()) {
        if (slot["numSlot"].AsInt() > 8) sum += Amount(slot["payedStr"]);
    }
    return sum;
}

// The slots whose host or pad is on show.
std::vector<int> SlotsShowing(Game& game, std::string_view field) {
    std::vector<int> slots;
    for (const Json& slot : game.Find("SlotBase")) {
        const Json& shown = slot["fields"][field];
        if (!shown.IsNull() && shown["active"].AsBool()) slots.push_back(slot["fields"]["_slotId"].AsInt());
    }
    return slots;
}

TEST(PlayPark, ANewPlayerBuildsEarnsAndLeavesAndFindsItAllAgain) {
    Game game;
    SkipTutorial(game);
    game.Boot();
    game.Do("play level");
    game.Wait(2);
    game.Do("tap btnPark");
    Json state = game.Wait(4);
    EXPECT_EQ(state["level"], 2);
    EXPECT_EQ(state["camera"], "IDLE");
    const Json::Items huds = game.Find("ParkPlayerHUD");
    ASSERT_EQ(huds.size(), 1u);
    EXPECT_EQ(huds[0]["position"], game.Find("ParkPlayer").at(0)["position"]) << "the avatar carries it";
    EXPECT_THAT(SlotsShowing(game, "_objUnlocker"), ::testing::ElementsAre(1));
    EXPECT_TRUE(game.Try(fmt::format("walk {}", kGatePad)).Has("error")) << "the land is not bought yet";

    EXPECT_EQ(Visit(game, kRegionPad)["stars"], 0);
    EXPECT_EQ(Visit(game, kGatePad)["money"], "80");
    EXPECT_EQ(CountActive(game, "VacantLand"), 7 + 3) << "the other regions, and this one's building sites";
    EXPECT_EQ(Visit(game, kFirstRidePad)["money"], "30");
    EXPECT_EQ(CountActive(game, "VacantLand"), 7 + 2);
    Visit(game, kFirstRidePost, 20);
    state = Visit(game, kFirstRidePile);
    const mpz_class wallet = Amount(state["money"]);
    EXPECT_GE(wallet, 30 + 10 * kFirstTicket);

    EXPECT_LT(state["frame"].AsInt(), 3 * 60 * 45) << "the first ride pays within three minutes of the launch";

    state = Visit(game, kBusStop);
    EXPECT_EQ(state["mode"], "BUS");
    EXPECT_EQ(state["camera"], "BUS");
    EXPECT_EQ(state["level"], 2);
    EXPECT_EQ(state["errors"], 0);
    const auto hosts = SlotsShowing(game, "_objHost"), pads = SlotsShowing(game, "_objUnlocker");
    game.Wait(30);
    const int waiting = CountActive(game, "Tourist");
    game.Quit();

    // Each of the 30 who came has either paid for the one ride and gone, or is still waiting for it.
    EXPECT_EQ(SavedMoney(game), 100 + (30 - waiting) * kFirstTicket);
    game.Boot();
    state = game.Wait(2);
    EXPECT_EQ(Amount(state["money"]), wallet);
    EXPECT_EQ(SlotsShowing(game, "_objHost"), hosts);
    EXPECT_EQ(SlotsShowing(game, "_objUnlocker"), pads);
    EXPECT_EQ(CountActive(game, "Tourist"), waiting);
}

TEST(PlayPark, BillsInFlightSurviveQuittingAndBeingKilled) {
    for (const bool killed : {false, true}) {
        Game game;
        SkipTutorial(game);
        SaveOpenSlots(game, {1, 101, 201}, {"", kFortune});
        game.Set("coin_cnt_big", kFortune);
        Enter(game);
        game.Do("walk {}", kFirstRidePile);
        const Json inFlight = game.Do("focus 0");
        ASSERT_LT(Amount(inFlight["money"]), mpz_class(kFortune) * 2);
        killed ? game.Kill() : game.Quit();

        EXPECT_EQ(Amount(game.Boot()["money"]), mpz_class(kFortune) * 2) << killed;
        EXPECT_EQ(SavedMoney(game), mpz_class(kFortune) * 2) << killed;
    }
}

TEST(PlayPark, QuittingInTheMiddleOfAPaymentKeepsWhatWasPaid) {
    Game game;
    SkipTutorial(game);
    game.Set("island_star_cnt", 30);
    Enter(game);
    const int starsLeft = Visit(game, kRegionPad, 0.6f)["stars"].AsInt();
    ASSERT_THAT(starsLeft, ::testing::AllOf(::testing::Gt(0), ::testing::Lt(30)));
    game.Quit();

    EXPECT_EQ(Enter(game)["stars"], starsLeft);
    EXPECT_EQ(Visit(game, kRegionPad)["stars"], 0);
    EXPECT_NE(Visit(game, kGatePad, 0.6f)["money"], "100");
    game.Quit();
    EXPECT_EQ(SavedMoney(game), 100);
}

// What a relaunch must find as it was: the pads, levels and unlocks of every slot, and the seat and profit upgrades.
Json SavedBuilding(Game& game) {
    return Json::Record({{"slots", Json::Parse(game.Pref("rides_inst").AsString())["allRides"]},
                         {"upgrades", game.Pref("rides_up_attr")}});
}

TEST(PlayPark, QuittingAtAnyMomentComesBackToTheSamePark) {
    Game game;
    Load(game, SaveAt(Stage::Middle));
    game.Boot();
    for (const int seconds : {20, 45, 70, 95}) {
        game.Do("play game {}", seconds);
        game.Quit();
        const Json wallet = game.Pref("coin_cnt_big"), building = SavedBuilding(game);
        const mpz_class money = SavedMoney(game);
        const auto tourists = Json::Parse(game.Pref("tourist_data").AsString())["lstTouristData"].items().size();

        EXPECT_EQ(game.Boot()["money"], wallet) << seconds;
        game.Wait(2);  // for the tourists, who come back over several frames
        EXPECT_EQ(CountActive(game, "Tourist"), std::min<int>(tourists, kMostTouristsKept)) << seconds;
        game.Quit();
        EXPECT_EQ(SavedBuilding(game), building) << seconds;
        EXPECT_GE(SavedMoney(game), money) << "only tickets may have been sold meanwhile";
        game.Boot();
    }
    ExpectNoErrors(game);
}

TEST(PlayPark, AWindowThatOpensAsTheBusLeavesGoesAndAStarLevelIsRewardedOnTheNextVisit) {
    Game game;
    park::SkipTutorial(game);
    park::Enter(game);
    game.Do("open STAR_LEVELUP");
    game.Do("leave");
    EXPECT_FALSE(Game::Lists(game.Wait(2), "STAR_LEVELUP"));
    game.Do("arrive");
    game.WaitForWindow("STAR_LEVELUP");
}

TEST(PlayPark, SteppingOffTheBusStopInTimeCallsTheBusOff) {
    Game game;
    SkipTutorial(game);
    Enter(game);
    Visit(game, kBusStop, 0.3f);
    EXPECT_EQ(Visit(game, "2 -4.8")["mode"], "IDLE");
    EXPECT_EQ(Visit(game, kBusStop, 0.5f)["mode"], "IDLE");
    EXPECT_EQ(game.Wait(1)["mode"], "BUS");
    EXPECT_TRUE(game.Try("walk 0 0").Has("error"));
}

TEST(PlayPark, EveryPadAndPileOfTheWholeParkCanBeWalkedTo) {
    Game game;
    SkipTutorial(game);
    game.Set("coin_cnt_big", kFortune);
    // The stores and the toilet count as bought: their own tests buy them.
    SaveOpenSlots(game, {9901, 10001, 11001, 12001});
    game.Set("island_star_cnt", 9999);
    game.Set("has_buy_no_ad", 1);
    game.Set("next_fire_time", 1'000'000);
    Enter(game);
    const auto placeOf = [](const Json& object) {
        return fmt::format("{} {}", object["position"][0].AsFloat(), object["position"][2].AsFloat());
    };
    for (std::set<std::string> paid;;) {
        const Json::Items pads = game.Find("SlotUnlockerProbe");
        const auto pad = std::ranges::find_if(pads, [&](const Json& each) {
            return each["active"].AsBool() && !game.Try("walk " + placeOf(each)).Has("error");
        });
        if (pad == pads.end()) break;
        ASSERT_TRUE(paid.insert(placeOf(*pad)).second) << "the pad at " << placeOf(*pad) << " took no payment";
        game.Wait(3);
    }
    EXPECT_EQ(CountActive(game, "SlotUnlockerProbe"), 0);
    EXPECT_THAT(SlotsShowing(game, "_objHost"), ::testing::Contains(1301));
    for (const Json& pile : game.Find("MoneyMatrix")) {
        if (pile["active"].AsBool()) Visit(game, placeOf(pile), 0);
    }
    EXPECT_EQ(game.State()["errors"], 0);
}

// The radius of the ring drawn at the avatar's feet, and of the region pad's disc: both are models, which `find` does
// not report. The widgets' widths it does.
constexpr float kAvatarRing = 0.85f;
constexpr float kRegionPadRadius = 1.75f;

// The drawn radius of the widget lying nearest a place on the ground.
float DrawnRadiusAt(Game& game, float x, float z) {
    float radius = 0, nearest = 1e9f;
    for (const Json& probe : game.Find("ZenkWorldUIProbe")) {
        const float distance = std::hypot(probe["position"][0].AsFloat() - x, probe["position"][2].AsFloat() - z);
        if (!probe["active"].AsBool() || distance >= nearest) continue;
        nearest = distance;
        radius = probe["fields"]["_worldWidth"].AsFloat() / 2;
    }
    return radius;
}

// Stands the avatar south of a pad (west of the stop), at the distance where the rings touch plus `beyond`.
Json StandBy(Game& game, float x, float z, float touching, float beyond, bool fromWest = false) {
    const float away = touching + beyond;
    return Visit(game, fromWest ? fmt::format("{} {}", x - away, z) : fmt::format("{} {}", x, z - away), 2);
}

TEST(PlayPark, APadOrTheStopRespondsJustWhileTheRingAtTheFeetTouchesItsDisc) {
    constexpr float kMargin = 0.1f;
    Game game;
    SkipTutorial(game);
    game.Set("island_star_cnt", 30);
    Enter(game);
    const Json regionPad = game.Find("RegionSlotUnlockerProbe").at(0);
    ASSERT_TRUE(regionPad["active"].AsBool());
    const float rx = regionPad["position"][0].AsFloat(), rz = regionPad["position"][2].AsFloat();
    EXPECT_EQ(StandBy(game, rx, rz, kRegionPadRadius + kAvatarRing, kMargin)["stars"], 30) << "apart: nothing is paid";
    EXPECT_EQ(StandBy(game, rx, rz, kRegionPadRadius + kAvatarRing, -kMargin)["stars"], 0) << "touching: all is paid";

    game.Quit();
    SaveOpenSlots(game, {1, 101});
    Enter(game);
    const Json::Items pads = game.Find("SlotUnlockerProbe");
    const auto pad =
        std::ranges::find_if(pads, [](const Json& each) { return each["active"].AsBool() && each["name"] == "Pad"; });
    const float px = (*pad)["position"][0].AsFloat(), pz = (*pad)["position"][2].AsFloat();
    const float padRadius = DrawnRadiusAt(game, px, pz);
    ASSERT_GT(padRadius, 1);
    EXPECT_EQ(StandBy(game, px, pz, padRadius + kAvatarRing, kMargin)["money"], "100");
    EXPECT_NE(StandBy(game, px, pz, padRadius + kAvatarRing, -kMargin)["money"], "100");

    const Json stop = game.Find("BusSchedule").at(0);
    const float sx = stop["position"][0].AsFloat(), sz = stop["position"][2].AsFloat();
    const float stopRadius = DrawnRadiusAt(game, sx, sz);
    ASSERT_GT(stopRadius, 1);
    EXPECT_EQ(StandBy(game, sx, sz, stopRadius + kAvatarRing, kMargin, true)["mode"], "IDLE");
    EXPECT_EQ(StandBy(game, sx, sz, stopRadius + kAvatarRing, -kMargin, true)["mode"], "BUS");
}

// Walks the avatar from 3 m away, on the south side and `turn` degrees east of south, straight towards a post's middle,
// a stride at a time, until its window opens. Answers how far from the middle the feet stood at the last stop with the
// window shut and at the first with it open.
std::pair<float, float> StepOnto(Game& game, float x, float z, float turn, std::string_view window) {
    Visit(game, fmt::format("{} {}", x + 3 * std::sin(turn / 180 * kPi), z - 3 * std::cos(turn / 180 * kPi)), 0.5f);
    float shut = INFINITY;
    for (int strides = 0; strides < 40; ++strides) {
        const Json at = game.Find("ParkPlayer").at(0)["position"];
        const float dx = at[0].AsFloat() - x, dz = at[2].AsFloat() - z, open = std::hypot(dx, dz);
        if (Game::Lists(game.State(), window)) return {shut, open};
        shut = open;
        // Nearer than the walk's aim, so that the feet go one stride.
        const float nearer = std::max(open - 0.2f, 0.f) / open;
        Visit(game, fmt::format("{} {}", x + dx * nearer, z + dz * nearer), 0.2f);
    }
    return {shut, -1};
}

// A window is no offer to take in passing: a hire pad or upgrade post opens its own while the avatar's feet stand on
// its drawn disc, and not before.
TEST(PlayPark, AHirePadOrAnUpgradePostOpensItsWindowJustWhileTheFeetAreOnItsDisc) {
    struct Post {
        const char* kind;
        const char* shown;
        const char* window;
    };
    for (const auto& [kind, shown, window] :
         {Post{"StaffUnlockProbe", "", "STAFF_UNLOCK"}, {"RidesUpgradeSit", "_ui", "UPGRADE_RIDES"}}) {
        Game game;
        SkipTutorial(game);
        SaveOpenSlots(game, {1, 2, 101, 103, 201, 301});
        Enter(game);
        const Json::Items posts = game.Find(kind);
        const auto post = std::ranges::find_if(
            posts, [&](const Json& each) { return (*shown ? each["fields"][shown] : each)["active"].AsBool(); });
        ASSERT_NE(post, posts.end()) << kind;
        const float x = (*post)["position"][0].AsFloat(), z = (*post)["position"][2].AsFloat();
        const float radius = DrawnRadiusAt(game, x, z);
        ASSERT_GT(radius, 0.9f) << kind;
        // A stride is longer than the margin to tell; from five ways in, the feet stop close to either side of the rim.
        float nearestShut = INFINITY, farthestOpen = 0;
        for (const float turn : {-30.f, -15.f, 0.f, 15.f, 30.f}) {
            const auto [shut, open] = StepOnto(game, x, z, turn, window);
            nearestShut = std::min(nearestShut, shut);
            farthestOpen = std::max(farthestOpen, open);
            game.Do("close {}", window);
        }
        EXPECT_GE(nearestShut, radius) << kind << ": shut on the disc";
        EXPECT_LT(farthestOpen, radius) << kind << ": open off the disc";
        EXPECT_LT(nearestShut - farthestOpen, 0.1f) << kind << ": too far apart to tell";
    }
}

}  // namespace
}  // namespace quindle::park
