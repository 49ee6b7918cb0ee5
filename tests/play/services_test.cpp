// Consent, ads, the shop and the offers, by touches in the running game.
#include "play/game.h"

namespace quindle {
namespace {

class Customer : public ::testing::Test {
protected:
    // May be called again after Quit in the same test: level and gems are set anew, while the
    // other preferences carry over.
    void Launch(int level, int gems = 0) {
        game.Set("cur_lv", level);
        game.Set("gem_cnt", gems);
        game.Boot();
        game.Wait(1);
    }
    // Runs after each test of the fixture, so the tests need not look for logged errors
    // themselves.
    void TearDown() override { EXPECT_EQ(game.State()["errors"].AsInt(), 0); }

    void Open(std::string_view window) {
        game.Do("open {}", window);
        game.Wait(1);
    }
    // The pause lets windows open or close before the next command. A test that needs two taps in
    // quick succession has to use game.Do instead.
    void Tap(std::string_view path) {
        game.Do("tap {}", path);
        game.Wait(0.6f);
    }
    // The five seconds matter: a video closed at once earns nothing, as the suitcase test shows.
    void WatchVideo(std::string_view button) {
        Tap(button);
        game.Wait(5);
        Tap("@rewarded/btnAccept");
    }
    void Buy(std::string_view item) {
        Tap(item);
        Tap("@purchase/btnAccept");
    }

    int gems() { return game.State()["gems"].AsInt(); }
    bool Shows(std::string_view path) { return !game.Node(path).IsNull(); }
    // Answers the parameters of the first event of that name, or null if there is none, so a null
    // also serves to show that something was not sent.
    Json NextEvent(std::string_view name) {
        const Json answer = game.Do("events");
        for (const Json& event : answer["events"].items()) {
            if (event["name"].AsString() == name) return event["params"];
        }
        return {};
    }

    Game game;
};

TEST_F(Customer, GermanyIsAskedForConsentBeforeAnythingIsSent) {
    game.WriteSettings(R"({"country": "DE"})");
    // Waits for the window rather than calling Boot, because the game stays in BOOT until the
    // question is closed. The settings must be written before this first step.
    game.WaitForWindow("@consent");
    EXPECT_EQ(game.Wait(3)["mode"].AsString(), "BOOT");
    EXPECT_EQ(game.Do("events")["events"].size(), 0u);
    Tap("@consent/btnClose");
    game.Boot();
    EXPECT_FALSE(NextEvent("char_login").IsNull());
}

TEST_F(Customer, TheBannerStartsAtLevelTwoUnlessRemoteConfigSaysOtherwise) {
    Launch(1);
    EXPECT_FALSE(Shows("@banner"));
    game.Quit();
    Launch(2);
    EXPECT_TRUE(Shows("@banner"));
    game.Quit();
    // With the limit at 3 there is still no banner on level 3, so the configured level itself is
    // not included.
    game.WriteSettings(R"({"remote_config": {"banner_showlv": 3}})");
    Launch(3);
    EXPECT_FALSE(Shows("@banner"));
}

TEST_F(Customer, ADeclinedPurchaseChangesNothingAndPaidOnesSurviveACrash) {
    Launch(5);
    Open("IAP");
    Tap("gem90");
    Tap("@purchase/btnClose");
    EXPECT_TRUE(game.IsOpen("FLASH_TIP"));
    EXPECT_EQ(gems(), 0);

    Buy("gem90");
    EXPECT_EQ(game.Node("comNoAds/lblPrice")["text"].AsString(), "$7.99");
    Buy("comNoAds");
    EXPECT_FALSE(Shows("@banner") || Shows("comNoAds/comCountDown"));
    Buy("comSuperPack");
    // Killed straight after the last purchase, so nothing can depend on an orderly exit to be
    // saved.
    game.Kill();

    game.Boot();
    game.Wait(1);
    EXPECT_EQ(gems(), 150);
    EXPECT_FALSE(Shows("@banner"));
    EXPECT_TRUE(NextEvent("ad_showed").IsNull()) << "not even on the title screen";
    Open("IAP");
    EXPECT_TRUE(Shows("comNoAds/btnPurchase/lblGotIt") && Shows("comSuperPack/btnPurchase/lblGotIt"));
    Tap("btnExit");
    Open("AD_GEMGIFT");
    WatchVideo("btnAd");
    // The three purchases came to 150 gems and the video adds 2: rewarded videos remain on offer
    // after the ads have been bought off.
    EXPECT_EQ(gems(), 152);
}

TEST_F(Customer, TheSuitcasePaysOnceByVideoOrGemsAndNothingForAVideoCutShort) {
    Launch(4, 5);
    game.Do("arrive");
    game.Wait(3);
    // Waits first, so that money still being counted up has reached its final sum.
    const auto money = [this] { return std::stoi(game.Wait(3)["money"].AsString()); };
    const int start = money();
    Open("SUIT_CASE");
    Tap("btnWatchAd");
    Tap("@rewarded/btnClose");
    EXPECT_EQ(money(), start);
    WatchVideo("btnWatchAd");
    EXPECT_EQ(money(), start + 800);

    // The second tap lands while the window is closing.
    Open("SUIT_CASE");
    // Sent without the pause in Tap. Only one of the two may count: 5 gems become 3, and the money
    // grows by 800 once.
    game.Do("tap btnUseGem");
    game.Do("tap btnUseGem");
    EXPECT_EQ(money(), start + 1600);
    EXPECT_EQ(gems(), 3);
}

TEST_F(Customer, BeingKilledDuringAVideoLosesNothing) {
    Launch(4, 5);
    game.Do("arrive");
    Open("SUIT_CASE");
    Tap("btnUseGem");
    Open("SUIT_CASE");
    Tap("btnWatchAd");
    game.Kill();
    const Json state = game.Boot();
    EXPECT_EQ(state["gems"], 3);
    // The 100 a new park starts with plus the 800 bought with gems. The interrupted video adds
    // nothing and takes nothing away.
    EXPECT_EQ(state["money"], "900");
}

TEST_F(Customer, EachOfferTakesGemsAndWithTooFewLeadsToTheShop) {
    // Each window is paired with the number its purchase event must report as from_ui.
    const std::pair<const char*, int> kOffers[] = {
        {"VEHICLE_AD", 6}, {"MONOPOLY_UNLOCK", 8}, {"DJ_UNLOCK", 9}, {"VIP_TOURIST", 18}, {"SUIT_CASE", 19}};
    for (const auto& [window, source] : kOffers) {
        Launch(6, 1);
        Open(window);
        Tap("btnUseGem");
        game.Wait(0.5f);
        Buy("gem10");
        EXPECT_EQ(NextEvent("purchase")["from_ui"].AsInt(), source);
        Tap("IAP/purchaseFrame/btnExit");
        Tap("btnUseGem");
        // One gem is too few, so the first tap leads to the shop; 1 + 10 bought - 2 for the offer
        // leaves 9.
        EXPECT_EQ(gems(), 9) << window;
        EXPECT_FALSE(game.IsOpen(window));
        game.Quit();
    }
    const Json buffs = Json::Parse(game.Pref("global_buffer").AsString());
    // A lower bound, since some of the time has run off by now.
    EXPECT_GT(buffs["durProfit"].AsFloat(), 250);
    EXPECT_GT(buffs["durExciting"].AsFloat(), 250);
}

TEST_F(Customer, ReachingLevelSevenAsksForARatingAndTheNextRunWaitsBehindItsAd) {
    Launch(6);
    game.Do("play level");
    game.WaitForWindow("RATE_US");
    game.Wait(1);
    Tap("btnLike");
    Tap("@review/btnAccept");
    Tap("frmAward/btnNoThanks");
    game.WaitForWindow("@interstitial");

    // A finger held on the ad does not drive the bus behind it.
    game.Wait(1);
    // Reads off the events so far, so that a game_start found at the end would come from the time
    // behind the ad.
    game.Do("events");
    const Json start = game.Find("Bus").at(0)["position"];
    game.Do("down 270 400");
    game.Wait(3);
    game.Do("up");
    game.Wait(0.1f);
    Tap("@interstitial/btnClose");
    EXPECT_NEAR(game.Find("Bus").at(0)["position"][0].AsFloat(), start[0].AsFloat(), 0.1f);
    EXPECT_TRUE(NextEvent("game_start").IsNull());
}

TEST_F(Customer, TheInstallLinkIsRecorded) {
    Launch(1);
    Open("BILLBOARD");
    Tap("btnInstall");
    EXPECT_THAT(NextEvent("open_url")["url"].AsString(),
                ::testing::StartsWith("market://details?id=com.game.corvelle&"));
    EXPECT_FALSE(game.IsOpen("BILLBOARD"));
}

}  // namespace
}  // namespace quindle
