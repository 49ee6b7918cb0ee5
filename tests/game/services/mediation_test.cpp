/*
 * Runs the ad trader against a fake network to pin down which unit is asked for, and when. The
 * fixture installs that network before the services start, and Deploy hands the trader a small
 * configuration. Loads then show up in the network's list of asked units, and the test settles
 * each outcome itself through Fill or Fail. After that it checks the next unit asked, the scenes
 * that became available or the events sent. The last test works without the fixture and feeds the
 * trader broken configurations.
 */
#include "game/services/ads/ad_scene.h"
#include "game/services/ads/ad_trader.h"
#include "services_fixture.h"

namespace quindle {
namespace {

using ::testing::ElementsAre;

struct FakeAd : IFullScreenAd {
    std::optional<AdResponseInfo> ResponseInfo() const override {
        return AdResponseInfo{AdResponseInfo::Adapter{.sourceName = "a \"quoted\" name"}};
    }
    bool CanShow() const override { return true; }
    void Show() override { shown = true; }

    bool shown = false;
};

// Answers a load only when the test says so.
struct FakeNetwork : IAdNetwork {
    void SetTestDevices(const std::vector<std::string>&) override {}
    void Initialise(std::function<void()>) override {}
    void LoadInterstitial(const std::string& unitId, LoadAnswer answer) override {
        asked.push_back(unitId);
        // A repeated load of a unit replaces the answer kept for it, so Fill and Fail reply to the
        // latest request. Their at() throws for a unit that was not asked for.
        pending[unitId] = std::move(answer);
    }
    void LoadRewarded(const std::string& unitId, LoadAnswer answer) override { LoadInterstitial(unitId, answer); }
    std::shared_ptr<IBannerAd> CreateBanner(const std::string&) override { return nullptr; }

    std::vector<std::string> asked;
    std::map<std::string, LoadAnswer> pending;
};

class Mediation : public Services {
protected:
    void SetUp() override {
        Outside().adNetwork = network;
        Start(1);
    }

    // Units are interstitials named by one letter each; later letters weigh more.
    void Deploy(std::string_view scenes, std::string_view groups, std::string_view units) {
        Json cfg = Json::Parse(fmt::format(R"({{"scenes": [{}], "groups": [{}], "units": []}})", scenes, groups));
        for (const char letter : units) {
            const std::string code(1, letter);
            // The letter's character code is the weight, so 'a' counts 97 and 'g' 103. Unit x
            // alone is tied to a platform, and the fall-through test expects it to be passed over.
            cfg.Find("units")->Push(Json::Record({{"code", code},
                                                  {"unit", code},
                                                  {"weight", int{letter}},
                                                  {"reqcd", 10},
                                                  {"platform", letter == 'x' ? "LUMFEX" : "any"},
                                                  {"format", "Interstitial"}}));
        }
        trader.Deploy(cfg.Dump());
    }

    std::shared_ptr<FakeAd> Fill(const std::string& unit) {
        const auto ad = std::make_shared<FakeAd>();
        network->pending.at(unit)(ad, "");
        RunFrames(2);
        return ad;
    }

    void Fail(const std::string& unit) {
        network->pending.at(unit)(nullptr, "no fill");
        RunFrames(2);
    }

    std::shared_ptr<FakeNetwork> network = std::make_shared<FakeNetwork>();
    ADTrader& trader = *ADTrader::inst();
};

// Loading t and failing b puts b into its cooldown. Scene s then skips x and asks for a, and its
// second Load adds no request while a is pending. When a fails, b is still cooling down and "none"
// has no unit record, so c is asked next.
TEST_F(Mediation, AFailureFallsThroughToTheNextUnitThatIsNotCoolingDown) {
    Deploy(R"({"code": "s", "groups": [{"group": "g"}]}, {"code": "t", "groups": [{"group": "h"}]})",
           R"({"code": "g", "units": [{"unit": "x"}, {"unit": "a"}, {"unit": "b"}, {"unit": "none"}, {"unit": "c"}]},
              {"code": "h", "units": [{"unit": "b"}]})",
           "abcx");
    trader.Load("t");
    Fail("b");
    trader.Load("s");
    trader.Load("s");
    Fail("a");
    EXPECT_THAT(network->asked, ElementsAre("b", "a", "c"));
    EXPECT_FALSE(trader.IsAvaiable("s"));
    Fill("c");
    EXPECT_TRUE(trader.IsAvaiable("s"));
}

TEST_F(Mediation, FiveLoadsRunAtOnceAndTheHeaviestWaitingGoesNext) {
    Deploy(
        "",
        R"({"code": "g", "units": [{"unit": "a"}, {"unit": "b"}, {"unit": "c"}, {"unit": "d"}, {"unit": "e"}, {"unit": "f"}, {"unit": "g"}]})",
        "abcdefgh");
    ADGroup::FetchGroup("g")->LoadAllUnits();
    EXPECT_THAT(network->asked, ElementsAre("a", "b", "c", "d", "e"));
    Fill("a");
    // Of the two still waiting, g outweighs f (103 against 102) although f is listed first.
    EXPECT_EQ(network->asked.back(), "g");

    // The rest hang, so a later request widens the queue.
    RunSeconds(31);
    ADUnitBase::FetchUnit("h")->Request(false, -1);
    EXPECT_EQ(network->asked.back(), "h");
}

TEST_F(Mediation, ASharedUnitClosesForItsOwnGroupAndReloadsForTheOther) {
    Deploy(R"({"code": "s", "groups": [{"group": "g"}]}, {"code": "t", "groups": [{"group": "h"}]})",
           R"({"code": "g", "units": [{"unit": "a"}]}, {"code": "h", "units": [{"unit": "a"}]})", "a");
    trader.Load("s");
    trader.Load("t");
    const auto ad = Fill("a");
    int closes = 0;
    trader.Show("s", Action(this, [&] { ++closes; }));
    ASSERT_TRUE(ad->shown);
    ad->onClosed();
    ad->onPaid(1, 12345);
    RunFrames(2);
    EXPECT_EQ(closes, 1);
    EXPECT_THAT(network->asked, ElementsAre("a", "a"));

    // The payment arrives in millionths, so 12345 becomes 0.012345 here, while the revenue JSON
    // below keeps the whole number. It comes after the close and must still be booked on scene s.
    EXPECT_EQ(Sent("ad_paid").back()["paidValue"].AsDouble(), 0.012345);
    EXPECT_EQ(Sent("ad_paid").back()["scene"].AsString(), "s");
    const Json revenue = Json::Parse(Sent("setAdRevenue").at(0)["json"].AsString());
    EXPECT_EQ(revenue.members().front().key, "value");
    EXPECT_EQ(revenue["value"].AsInt(), 12345);
    EXPECT_EQ(revenue["ad_source_name"].AsString(), "a \"quoted\" name");
}

TEST_F(Mediation, ACooldownIsSharedAndFirstEndsAtTwiceItsLength) {
    Deploy(
        R"({"code": "s", "groups": [{"group": "g"}]}, {"code": "t", "groups": [{"group": "none"}], "countries": [{"code": "US", "groups": [{"group": "h"}]}]})",
        R"({"code": "g", "cooldown": 4, "units": [{"unit": "a"}]}, {"code": "h", "cooldown": 4, "units": [{"unit": "b"}]})",
        "ab");
    trader.Load("s");
    trader.Load("t");
    Fill("a");
    Fill("b");
    // Start has already run one second, so about 7 seconds have passed after this wait and about
    // 8.5 after the next one, on either side of twice the cooldown of 4.
    RunSeconds(6);
    std::optional<bool> earned;
    trader.Show("s", Callback<void(bool)>(this, [&](bool flag) { earned = flag; }));
    // An unset optional is not equal to false, so this also proves that the refused Show did call
    // back.
    EXPECT_EQ(earned, false);

    RunSeconds(1.5f);
    EXPECT_TRUE(trader.IsAvaiable("t"));
    trader.Show("s");
    EXPECT_FALSE(trader.IsAvaiable("t"));
    RunSeconds(4.1f);
    EXPECT_TRUE(trader.IsAvaiable("t"));
}

TEST(AdCfg, InvalidDocumentsAreRefusedAndLeaveAdsOff) {
    int errors = 0;
    for (const char* text : {"{", "[]", R"({"scenes": [], "groups": []})",
                             R"({"scenes": [], "groups": [], "units": [{"code": "a", "platform": "p"}]})",
                             R"({"scenes": [{"code": "s"}, {"code": "s"}], "groups": [], "units": []})"}) {
        ADTrader::inst()->Deploy(text);
        // Log::ErrorCount() adds up over the loop, so each document must log exactly one error,
        // neither none nor two. The duplicate scene in the last one must not leave a usable "s"
        // behind.
        EXPECT_EQ(Log::ErrorCount(), ++errors) << text;
        EXPECT_FALSE(ADSceneBase::FetchScene("s"));
    }
}

}  // namespace
}  // namespace quindle
