// The screens of the run and of the park, used by touch.
#include "play/park.h"

namespace quindle {
namespace {

constexpr const char* kUpgradePost = "-5.4 18.8";
constexpr const char* kStaffPad = "-8.8 18.6";
constexpr const char* kBesidePads = "-7 16";

// Answers "(hidden)" for a node that is not there, so one comparison can check either a label or
// its absence.
std::string Text(Game& game, std::string_view path) {
    const Json node = game.Node(path);
    return node.IsNull() ? "(hidden)" : node["text"].AsString();
}

// The wait before accepting lets the video run, and the one after it gives the reward time to
// arrive before the caller reads the state.
void WatchVideo(Game& game, std::string_view button) {
    game.Do("tap {}", button);
    game.WaitForWindow("@rewarded");
    game.Wait(6);
    game.Do("tap @rewarded/btnAccept");
    game.Wait(1);
}

// Level and gems are preferences, so they are set before Boot. The level is won on the way, so
// Win(game, 5, 3) leaves the player on level 6 with the settlement screen open.
void Win(Game& game, int level, int gems) {
    game.Set("cur_lv", level);
    game.Set("gem_cnt", gems);
    game.Boot();
    game.Do("play level");
    game.Wait(1);
}

// With the second ride open, upgrades are on sale.
void EnterGrownPark(Game& game, int money) {
    park::SaveOpenSlots(game, {1, 2, 101, 103, 201, 301});
    park::SkipTutorial(game);
    game.Set("coin_cnt_big", std::to_string(money));
    park::Enter(game);
}

// The state gives money as text. An int is wide enough for the few millions used here.
int Money(Game& game) {
    return std::stoi(game.State()["money"].AsString());
}

TEST(SettleScreen, EachExitPaysWhatItSaysOnce) {
    struct Case {
        const char* button;
        int stars, gemsLeft, bus;
        const char* leadsTo;
    };
    // Each row starts from 3 gems, so an exit paid with gems leaves 1 and a video leaves 3. The
    // award is 50 stars, or 100 when doubled; the bus exits give no stars and set bus_using
    // instead.
    for (const Case& exit :
         {Case{"btnPark", 50, 3, 0, "IDLE_MAIN"}, Case{"frmAward/btnNoThanks", 50, 3, 0, "MAIN"},
          Case{"frmAward/btnUseGem", 100, 1, 0, "MAIN"}, Case{"frmAward/btnWatchAd", 100, 3, 0, "MAIN"},
          Case{"frmBus/btnUseGem", 0, 1, 1, "MAIN"}, Case{"frmBus/btnWatchAd", 0, 3, 1, "MAIN"}}) {
        SCOPED_TRACE(exit.button);
        Game game;
        Win(game, 5, 3);
        // Both video buttons end in "Ad", and a plain tap on them would leave the ad window open.
        if (std::string_view(exit.button).ends_with("Ad")) {
            WatchVideo(game, exit.button);
        } else {
            game.Do("tap {}", exit.button);
        }
        const Json state = game.WaitForWindow(exit.leadsTo);
        EXPECT_EQ(state["level"], 6);
        EXPECT_EQ(state["stars"], exit.stars);
        EXPECT_EQ(state["gems"], exit.gemsLeft);
        // Both sides are reduced to yes or no, so a preference that is not 1 counts as no bus,
        // whatever it holds.
        EXPECT_EQ(game.Pref("bus_using") == 1, exit.bus == 1);
        EXPECT_EQ(state["errors"], 0);
    }
}

TEST(SettleScreen, TheBusIsOfferedOnlyWhenFullAndTooFewGemsLeadToTheShop) {
    // One gem is below the price of 2, so the tap must open the shop over the settlement and leave
    // gems and stars as they were. The two levels differ in the preview: half full at 3, no figure
    // at 26.
    for (const auto& [level, preview] : {std::pair{3, "50%"}, {26, "(hidden)"}}) {
        Game game;
        Win(game, level, 1);
        EXPECT_EQ(Text(game, "lblRatio"), preview);
        EXPECT_TRUE(game.Node("frmBus/btnUseGem").IsNull());
        const Json state = game.Do("tap frmAward/btnUseGem");
        EXPECT_TRUE(Game::Lists(state, "IAP") && Game::Lists(state, "SETTLE"));
        EXPECT_EQ(state["gems"], 1);
        EXPECT_EQ(state["stars"], 0);
    }
}

TEST(RunScreen, TheGarageAndTheSettingsDoNotStartTheRunAndTheirChoicesLast) {
    Game game;
    game.Set("cur_lv", 7);
    game.Set("gem_cnt", 2);
    game.Boot();
    game.Wait(1);
    for (const char* button :
         {"btnSetting", "btnMute", "btnVibrate", "btnSetting", "btnGarage", "BUS_SELECT/btnLast"}) {
        game.Do("tap {}", button);
        game.Wait(0.6f);
    }
    EXPECT_EQ(Text(game, "lblName"), "Rocket");
    EXPECT_TRUE(game.Node("btnUseGem").IsNull());
    // Two vehicles further on is one sold for gems, and its price takes both of those saved above.
    game.Do("tap BUS_SELECT/btnNext");
    game.Do("tap BUS_SELECT/btnNext");
    EXPECT_EQ(game.Do("tap btnUseGem")["gems"], 0);
    EXPECT_EQ(Text(game, "btnUsing/title"), "In use");
    game.Wait(1);
    game.Do("tap btnUsing");
    game.Wait(1);
    // The start text is showing again, so none of the touches above was taken as the start of the
    // run.
    EXPECT_EQ(Text(game, "txtTapStart"), "HOLD TO DRIVE");

    // After the relaunch the vehicle and the three switches can only come from the save.
    game.Quit();
    game.Boot();
    EXPECT_EQ(game.Find("AirplaneController").at(0)["name"], "Camper");
    for (const char* key : {"sfx_mute", "music_mute", "vibrate"}) EXPECT_EQ(game.Pref(key), 1) << key;
}

TEST(UpgradeScreen, TheHintLeadsToAnUpgradeThatRaisesTheTicketForGood) {
    Game game;
    EnterGrownPark(game, 5000);
    EXPECT_TRUE(Game::Lists(park::Visit(game, kUpgradePost, 2), "FULL_UI_GUIDE"));
    const std::string prices = Text(game, "txtCurPrice");
    // The label reads like "18 -> 36"; what follows the last space is the price after the upgrade,
    // here "36".
    const std::string nextPrice = prices.substr(prices.rfind(' ') + 1);
    // std::stoi needs a cost printed in full: a shortened one such as "1.92K" would be read as 1.
    const int cost = std::stoi(Text(game, "comUpTicket/btnUpgrade/txtCost"));
    game.Do("tap comUpTicket/btnUpgrade");
    EXPECT_FALSE(Game::Lists(game.Wait(4), "FULL_UI_GUIDE"));
    EXPECT_EQ(Money(game), 5000 - cost);
    EXPECT_NE(Text(game, "comStarLevel/txtProgress"), "0/10");

    game.Quit();
    park::Enter(game);
    // Gives the rides time to earn, so that there is something to pick up from the pile.
    game.Wait(20);
    const int before = Money(game);
    park::Visit(game, park::kFirstRidePost, 2);
    park::Visit(game, park::kFirstRidePile);
    EXPECT_GT(Money(game), before);
    // No remainder means that the takings are a whole number of tickets at the raised price, so
    // the upgrade outlived the relaunch.
    EXPECT_EQ((Money(game) - before) % std::stoi(nextPrice), 0);
    EXPECT_FALSE(Game::Lists(park::Visit(game, kUpgradePost, 2), "FULL_UI_GUIDE"));
    // What was the next price is now the current one. The added space keeps "3" from matching "36
    // -> 38".
    EXPECT_THAT(Text(game, "txtCurPrice"), ::testing::StartsWith(nextPrice + " "));
}

TEST(UpgradeScreen, TheSeatButtonChargesWhatItShowsUntilTheSeatsRunOut) {
    Game game;
    EnterGrownPark(game, 3000);
    park::Visit(game, kUpgradePost, 2);
    EXPECT_EQ(Text(game, "comUpRidesTourist/btnUpgrade/txtCost"), "120") << "as it opens";
    // The ticket upgrade comes first, as it is what ends the hint; the seat price must still be
    // 120 afterwards.
    game.Do("tap comUpTicket/btnUpgrade");
    // Each price is four times the one before: 120, 480, 1920. Together they take 2520 of the 3000
    // and leave enough for the ticket upgrade. In the last round the price is gone and the tap
    // must cost nothing.
    for (const auto& [shown, charged] : {std::pair{"120", 120}, {"480", 480}, {"1.92K", 1920}, {"(hidden)", 0}}) {
        const int before = Money(game);
        EXPECT_EQ(Text(game, "comUpRidesTourist/btnUpgrade/txtCost"), shown);
        game.Do("tap comUpRidesTourist/btnUpgrade");
        EXPECT_EQ(before - Money(game), charged);
    }
    game.Do("tap btnClose");
    game.Wait(1);
    EXPECT_EQ(game.Do("walk {}", kBesidePads)["errors"], 0);
}

TEST(UpgradeScreen, ItAnnouncesEachDoublingAndStopsAtTheTop) {
    Game game;
    Json rides = Json::Array();
    // Levels 9 and 49 are each one upgrade short of a mark: the first of a doubling, the second of
    // the top level.
    for (const auto& [slot, level] : {std::pair{1, 1}, {101, 1}, {201, 9}, {301, 49}}) {
        rides.Push(Json::Record({{"numSlot", slot}, {"lv", level}, {"utcUnlocked", "1"}}));
    }
    game.Set("rides_inst", Json::Record({{"allRides", rides}, {"moneyStrInHub", Json::Array()}}).Dump());
    park::SkipTutorial(game);
    game.Set("coin_cnt_big", "5000000");
    park::Enter(game);

    // The price doubles at every tenth level.
    game.Do("open UPGRADE_RIDES [1]");
    game.Wait(1);
    EXPECT_EQ(Text(game, "comUpTicket/txtDesc"), "Ticket price x2");
    EXPECT_EQ(Text(game, "comUpTicket/txtCurPrice"), "18 -> 36");
    game.Do("tap comUpTicket/btnUpgrade");
    // Kept short, to read the bonus text before the star level window comes up.
    game.Wait(0.3f);
    EXPECT_EQ(Text(game, "comBonus/txtDesc"), "Ticket price x2");
    EXPECT_EQ(Text(game, "comUpTicket/txtDesc"), "Ticket price");
    // The step from level 9 doubled 18 to 36; the next is an ordinary one, so the label has
    // dropped its "x2".
    EXPECT_EQ(Text(game, "comUpTicket/txtCurPrice"), "36 -> 38");
    // The upgrade also raises the star level. Its window is awaited and dismissed here so that it
    // does not cover the second ride's screen.
    game.WaitForWindow("STAR_LEVELUP");
    game.Wait(1);
    game.Do("tap btnThanks");
    game.Do("close UPGRADE_RIDES");

    game.Do("open UPGRADE_RIDES [2]");
    game.Wait(1);
    game.Do("tap comUpTicket/btnUpgrade");
    game.Wait(0.3f);
    EXPECT_EQ(Text(game, "comUpTicket/btnUpgrade/txtMax"), "MAX");
    EXPECT_EQ(Text(game, "comUpTicket/txtCurPrice"), "3.45K");
    const int money = Money(game);
    game.Do("tap comUpTicket/btnUpgrade");
    // Not an exact comparison, since sales may add money meanwhile; the tap at the top level must
    // just not take any.
    EXPECT_GE(Money(game), money) << "tickets are still sold";
}

TEST(UpgradeScreen, ARideWithoutLevelsIsAtItsMaximum) {
    Game game;
    EnterGrownPark(game, 3000);
    game.Do("open UPGRADE_RIDES [17]");
    game.Wait(1);
    EXPECT_EQ(Text(game, "comUpTicket/btnUpgrade/txtMax"), "MAX");
    EXPECT_EQ(game.Do("tap comUpTicket/btnUpgrade")["errors"], 0);
    EXPECT_EQ(Money(game), 3000);
}

TEST(StaffScreen, AWatchedVideoStillCountsAfterARelaunchAndHalvesTheGems) {
    Game game;
    // Two gems are too few for the full price of 4 but exactly the price left after one of the two
    // videos, so the purchase ends at 0.
    game.Set("gem_cnt", 2);
    EnterGrownPark(game, 0);
    park::Visit(game, kStaffPad, 1);
    EXPECT_EQ(Text(game, "btnUseGem/txtCnt"), "4");
    game.Do("tap btnPay");
    WatchVideo(game, "btnWatchAd");

    game.Quit();
    park::Enter(game);
    park::Visit(game, kStaffPad, 1);
    EXPECT_EQ(Text(game, "btnWatchAd/txtProgress"), "1/2");
    // Counted before the purchase, because the park may have other conductors already.
    const int workers = park::CountActive(game, "Conductor");
    EXPECT_EQ(game.Do("tap btnUseGem")["gems"], 0);
    EXPECT_FALSE(Game::Lists(game.Wait(2), "STAFF_UNLOCK"));
    EXPECT_EQ(park::CountActive(game, "Conductor"), workers + 1);
}

TEST(StaffScreen, TheGatesWorkerCostsOneVideo) {
    Game game;
    park::SaveOpenSlots(game, {1, 2, 101, 201, 301});
    park::SkipTutorial(game);
    park::Enter(game);
    park::Visit(game, "7.1 7.1", 1);
    EXPECT_EQ(Text(game, "btnWatchAd/txtProgress"), "0/1");
    // One video is worth 2 gems here as well: the worker who takes two videos costs 4.
    EXPECT_EQ(Text(game, "btnUseGem/txtCnt"), "2");
    const int workers = park::CountActive(game, "Conductor");
    WatchVideo(game, "btnWatchAd");
    EXPECT_FALSE(Game::Lists(game.Wait(1), "STAFF_UNLOCK"));
    EXPECT_EQ(park::CountActive(game, "Conductor"), workers + 1);
}

TEST(StarLevelScreen, ItPaysOnceOrDoubleForAVideo) {
    Game game;
    game.Set("cur_lv", 2);
    EnterGrownPark(game, 0);
    game.Do("open STAR_LEVELUP");
    game.Wait(1);
    EXPECT_EQ(Text(game, "txtMoneyCnt"), "+75");
    game.Do("tap btnThanks");
    // Sent with Try, as the button may be gone by now. The 75 checked next shows that a second tap
    // is not paid.
    game.Try("tap btnThanks");
    EXPECT_EQ(game.Wait(4)["money"], "75");
    game.Do("open STAR_LEVELUP");
    game.Wait(1);
    WatchVideo(game, "btnWatchAd");
    // The 75 already held plus twice 75 for the video.
    EXPECT_EQ(game.Wait(4)["money"], "225");
    EXPECT_EQ(Text(game, "comDollar/title"), "225");
}

TEST(ParkScreen, TheWalkingHintStaysTwoSecondsAndTheJoystickFollowsTheFinger) {
    Game game;
    game.Set("island_star_cnt", 30);  // or the tutorial flies to the bus stop
    game.Boot();
    game.Do("arrive");
    // The hint has to be up before the finger goes down, or its two seconds could not be measured.
    game.WaitUntil([&](const Json&) { return !game.Node("comGesture").IsNull(); });
    EXPECT_TRUE(game.Node("comJoystick").IsNull());
    EXPECT_TRUE(game.Node("btnCompass").IsNull());
    game.Do("down 200 600");
    game.Wait(0.2f);
    game.Do("move 240 600");
    game.Wait(0.2f);
    const Json knob = game.Node("imgKnob")["rect"];
    // The rectangle starts with its left edge and has its width third, so this is the knob's
    // centre, which must lie under the finger at 240.
    EXPECT_NEAR(knob[0].AsFloat() + knob[2].AsFloat() / 2, 240, 2);
    EXPECT_FALSE(game.Node("comGesture").IsNull());
    // The hint was still there about 0.4 seconds after the touch and must be gone at 2.4, which
    // puts its end around two seconds.
    game.Wait(2);
    EXPECT_TRUE(game.Node("comGesture").IsNull());
}

}  // namespace
}  // namespace quindle
