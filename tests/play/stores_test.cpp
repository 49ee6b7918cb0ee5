/*
 * Runs the balloon, hat and cola stores through selling out, restocking by hand or by video, and
 * breaking off halfway. What differs between them is kept in a Store record, so most tests are
 * written once and run for each; the rest deal with single stores or with the ask windows.
 * Preferences are written first, then the park is entered, and results are read from the saved
 * stock. Cola sells without the player, so its supply is worked out from stock and takings
 * together.
 */
#include "play/park.h"

namespace quindle {
namespace {

struct Store {
    const char* id;
    const char* itemClass;
    // The stock is the sum of these preferences; tests that need a given stock write just the
    // first.
    std::vector<const char*> stockKeys;
    // Pieces gained from one round of the store's game and from one video, which gives five times
    // as much.
    int byHand, byVideo;
    // Arguments of `walk`; cola sells by itself.
    const char* salesPost;
    const char* restockPost;
    const char* ask;
    const char* work;
    const char* camera;
};

const Store kBalloons{
    "BALLOON",      "BalloonFloater", {"balloon_normal", "balloon_vip"}, 2, 10, "12.75 21.7", "7.2 21.4", "BALLOON_ASK",
    "BALLOON_MAKE", "BALLOON_STORE"};
const Store kHats{"HAT", "Hat", {"hat_in_store"}, 2, 10, "12.75 67.7", "7.2 67.4", "HAT_ASK", "HAT_MAKE", "HAT_STORE"};
// The null sales post marks the store that needs no seller; the tests branch on it.
const Store kCola{"COLA", "Cola", {"cola_in_store"}, 6, 30, nullptr, "33 24", "COLA_ASK", "COLA_MOVING", "COLA_WORKER"};
constexpr int kBalloonStaffSlot = 10003;
constexpr int kColaPile = 13, kColaPrice = 40, kFirstMoney = 100;

class PlayStores : public testing::Test {
protected:
    // Taken by value, as the slots common to these tests are appended to the caller's own.
    void SavePark(std::vector<int> slots) {
        // The one-second ads go with the short wait in WatchVideo; a longer ad would still be
        // running when it is closed.
        game.WriteSettings(
            R"({"ads": {"seconds": 1}, "remote_config": {"itst_idle_showlv": 99, "itst_swt_showlv": 99}})");
        slots.insert(slots.end(), {1, 2, 3, 4, 101, 201, 10001, 11001, 12001});
        park::SaveOpenSlots(game, slots);
        park::SkipTutorial(game);
    }

    // Tourists who have seen everything but that store.
    void SaveCustomers(const Store& store, int count) {
        // Stores are told apart by address, so pass one of the constants above: a copy would be
        // taken for cola. For balloons, bit 13 is cleared and 0x1FFFF becomes 0x1DFFF.
        const int bit = &store == &kBalloons ? 13 : &store == &kHats ? 14 : 15;
        park::SaveTourists(game, count, 0x1FFFF & ~(1 << bit));
    }

    void EnterWithEmpty(const Store& store) {
        SavePark({});
        game.Set(store.stockKeys[0], 0);
        park::Enter(game);
        // Standing at the restock post of an empty store is what opens the ask window.
        park::Visit(game, store.restockPost, 1);
        ASSERT_TRUE(game.IsOpen(store.ask));
    }

    int64_t Stock(const Store& store) {
        int64_t stock = 0;
        // A preference that has not been written yet counts as no stock.
        for (const char* key : store.stockKeys) stock += game.Pref(key).IsNull() ? 0 : game.Pref(key).AsInt();
        return stock;
    }

    // The stock and what was sold, for cola goes on selling all the while.
    int64_t Supplied(const Store& store) {
        // Without the player at the sales post nothing is sold in these stores, so the stock alone
        // is the supply.
        if (store.salesPost) return Stock(store);
        game.Wait(1);
        game.Do("focus 0");
        const std::string pile = Json::Parse(game.Pref("rides_inst").AsString())["moneyStrInHub"][kColaPile].AsString();
        // The leading zero lets std::stoll read an empty pile, which it would otherwise reject
        // with an exception. With 80 in the pile and 140 in hand, the takings are 80 + 140 - 100 =
        // 120, or three colas at 40.
        const int64_t takings = std::stoll("0" + pile) + std::stoll(game.State()["money"].AsString()) - kFirstMoney;
        const int64_t supplied = Stock(store) + takings / kColaPrice;
        game.Do("focus 1");
        return supplied;
    }

    void Tap(std::string_view window, std::string_view button) {
        game.Do("tap {}/{}", window, button);
        game.Wait(0.7f);
    }

    void WatchVideo() {
        game.WaitForWindow("@rewarded");
        game.Wait(2);
        // Closing is enough for the reward once the ad has run its second.
        game.Do("tap @rewarded/btnClose");
        game.Wait(0.7f);
    }

    // The steps in between let the game see the press, the move and the release one after another
    // instead of at once.
    void Swipe(Vec2 from, Vec2 to) {
        game.Do("down {} {}", from.x, from.y);
        game.Do("step 1");
        game.Do("move {} {}", to.x, to.y);
        game.Do("step 1");
        game.Do("up");
        game.Wait(0.6f);
    }

    void ExpectFreeToWalk() {
        const Json state = game.State();
        EXPECT_EQ(state["camera"], "IDLE");
        EXPECT_EQ(state["errors"], 0);
        game.Do("walk 2 38");
    }

    Game game;
};

class PlayEachStore : public PlayStores, public testing::WithParamInterface<const Store*> {
protected:
    // Refers to the constant itself, which SaveCustomers relies on when it compares addresses.
    const Store& store = *GetParam();
};
// Names the tests, which would otherwise show an address.
void PrintTo(const Store* store, std::ostream* out) {
    *out << store->id;
}

INSTANTIATE_TEST_SUITE_P(, PlayEachStore, testing::Values(&kBalloons, &kHats, &kCola));

TEST_P(PlayEachStore, SellsOutThenIsRestockedByHandAndSellsAgain) {
    SavePark({});
    SaveCustomers(store, 1);
    game.Set(store.stockKeys[0], 1);
    park::Enter(game);
    game.Do("walk {}", store.salesPost ? store.salesPost : "36 20");
    game.WaitUntil([&](const Json&) { return Stock(store) == 0; }, 90);
    // Only at a sales post does the player learn at once that the store is empty. Cola sold out by
    // itself, with the player away from its restock post.
    EXPECT_EQ(game.IsOpen(store.ask), store.salesPost != nullptr);
    const Json::Items items = game.Find(store.itemClass);
    const auto isCarried = [](const Json& item) {
        const Json& holder = item["fields"]["_tfTarget"]["name"];
        return holder == Json("HandR") || holder == Json("Head");
    };
    // One piece in stock and one tourist to want it: exactly one must be in a hand or on a head.
    EXPECT_EQ(std::ranges::count_if(items, isCarried), 1);

    // For cola this already includes the piece just sold, so the round is measured as a
    // difference.
    const int64_t before = Supplied(store);
    game.Do("restock {}", store.id);
    EXPECT_EQ(Supplied(store), before + store.byHand);
    EXPECT_FALSE(game.IsOpen(store.ask));
    ExpectFreeToWalk();

    if (store.salesPost) game.Do("walk {}", store.salesPost);
    // Stock below a full round means that at least one of the new pieces has been sold.
    game.WaitUntil([&](const Json&) { return Stock(store) < store.byHand; }, 300);
}

TEST_P(PlayEachStore, AVideoRefillsItAndTheStockOutlastsTheRun) {
    EnterWithEmpty(store);
    Tap(store.ask, "btnGetStaff");
    WatchVideo();
    // The delivery takes a while after the video; the supply is counted when it is over.
    game.Wait(8);
    EXPECT_EQ(Supplied(store), store.byVideo);
    EXPECT_FALSE(game.IsOpen(store.ask));
    EXPECT_EQ(park::CountActive(game, "ColaRobot"), 0);
    ExpectFreeToWalk();

    game.Quit();
    park::Enter(game);
    EXPECT_EQ(Supplied(store), store.byVideo);
    // The pieces on show can be counted only where none have been sold since the relaunch.
    if (store.salesPost) {
        EXPECT_EQ(park::CountActive(game, store.itemClass), store.byVideo);
    }
}

TEST_P(PlayEachStore, TheOfferThatEndsItsGameGivesWhatTheVideoGivesAndClosesBothWindows) {
    EnterWithEmpty(store);
    game.Do("restock {} offer", store.id);
    Tap(store.work, "btnMoreBalloon");
    WatchVideo();
    game.Wait(8);
    // The round already played is kept: 2 + 10 for balloons and hats, 6 + 30 for cola.
    EXPECT_EQ(Supplied(store), store.byHand + store.byVideo);
    EXPECT_FALSE(game.IsOpen(store.ask));
    EXPECT_FALSE(game.IsOpen(store.work));
    ExpectFreeToWalk();
}

TEST_P(PlayEachStore, LeavingItsGameHalfwayMakesNothingAndItCanBePlayedAgain) {
    EnterWithEmpty(store);
    Tap(store.ask, "btnDIY");
    EXPECT_EQ(game.State()["camera"], store.camera);
    // Gets partway into the game: two swipes where pieces are made, a walk where they are carried.
    if (store.salesPost) {
        Swipe({60, 700}, {480, 300});
        Swipe({60, 700}, {260, 500});
    } else {
        game.Do("walk 33 16.6");
    }
    Tap(store.work, "btnExit");
    EXPECT_EQ(Stock(store), 0);
    if (store.salesPost) {
        // The half-made piece must be gone too, and the ask window back in view.
        EXPECT_EQ(park::CountActive(game, store.itemClass), 0);
        EXPECT_FALSE(game.Node("btnDIY").IsNull());
    }
    ExpectFreeToWalk();

    game.Do("restock {}", store.id);
    EXPECT_EQ(Supplied(store), store.byHand);
}

TEST_F(PlayStores, SwipesTheWrongWayMakeNothing) {
    SavePark({});
    park::Enter(game);
    game.Do("open BALLOON_MAKE");
    Swipe({270, 200}, {270, 800});
    EXPECT_EQ(game.Find("PumperSwinger")[0]["fields"]["_curPumpVolum"].AsFloat(), 0);
    Tap(kBalloons.work, "btnExit");

    game.Do("open HAT_MAKE");
    game.Wait(1);
    Swipe({500, 500}, {20, 500});
    EXPECT_EQ(game.Find("HatBox")[0]["fields"]["_cntCut"], 0);
    // The same box counts a swipe the other way, which shows that the zero before came from the
    // direction and not from a box that ignores touches.
    Swipe({20, 500}, {530, 500});
    EXPECT_EQ(game.Find("HatBox")[0]["fields"]["_cntCut"], 1);
}

TEST_F(PlayStores, AHiredSellerGoesOnSellingWhenThePlayerLeavesTheRestockPost) {
    SavePark({kBalloonStaffSlot});
    park::Enter(game);
    park::Visit(game, kBalloons.restockPost, 1);
    // There is still stock, so standing at the post opens nothing yet.
    EXPECT_FALSE(game.IsOpen(kBalloons.ask));
    game.Do("walk 0 16");
    game.Do("tourists 4");
    // The player is far off by now, so the stock can only run out through the hired seller, and
    // the notice must come all the same.
    game.WaitForWindow(kBalloons.ask, 200);
    EXPECT_EQ(Stock(kBalloons), 0);
}

TEST_F(PlayStores, TheSoldOutNoticeStepsAsideForAnotherWindow) {
    SavePark({});
    game.Set("coin_cnt_big", "0");  // or the first upgrade's hint would hold the window open
    park::Enter(game);
    game.Do("open BALLOON_ASK");
    for (const char* other : {"UPGRADE_RIDES", "SUIT_CASE"}) {
        game.Do("open {}", other);
        game.Wait(1);
        EXPECT_TRUE(game.Node("BALLOON_ASK/btnDIY").IsNull()) << other;
        game.Do("tap btnClose");
        game.Wait(1);
        EXPECT_FALSE(game.Node("BALLOON_ASK/btnDIY").IsNull()) << other;
    }
}

TEST_F(PlayStores, NoAskWindowShowsOverTheBusRun) {
    SavePark({kBalloonStaffSlot});
    // An empty store with a seller is what brings up the notice in the park, so the run starts
    // with a reason for it.
    game.Set("balloon_normal", 0);
    game.Boot();
    EXPECT_FALSE(Game::Lists(game.Wait(1), kBalloons.ask));

    game.Do("arrive");
    game.Wait(1);
    game.Do("open HAT_ASK");
    game.Try(fmt::format("walk {}", park::kBusStop));
    game.WaitUntil([&](const Json& state) {
        // The question about more tourists would hold up the departure, so it is answered whenever
        // it appears. Try allows for its button not being ready yet.
        if (Game::Lists(state, "MORE_TOURIST_ASK")) game.Try("tap MORE_TOURIST_ASK/btnPay");
        return state["mode"] == Json("BUS");
    });
    EXPECT_FALSE(Game::Lists(game.Wait(0.2f), kHats.ask));
}

}  // namespace
}  // namespace quindle
