/*
 * Tests the bridge between the game and its outside services by replacing the main thread with a
 * queue. Start hands the SDK a hop that only stores actions, and Drain runs them, so a test can
 * look at the state between a call and its delivery. What the SDK sends is read back from the
 * event journal, by sink or by name. Tests that need a service to fail or to answer late put their
 * own into Outside() before Start, because Init is what sets the services going. Two tests need no
 * bridge and exercise the event cache and the settings reader directly.
 */
#include <deque>
#include <mutex>
#include <thread>

#include "engine/platform/device.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "sdk/ad_bookkeeping.h"
#include "sdk/cloud_services.h"
#include "sdk/event_cache.h"
#include "sdk/offline/event_journal.h"
#include "sdk/offline/offline_settings.h"
#include "sdk/third_sdk.h"
#include "support/test_world.h"

namespace quindle {
namespace {

using enum THIRD_EVENT_TYPE;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// The bridge on the offline stand-ins, with a main-thread queue that the test drains.
class Bridge : public ::testing::Test, public Object {
protected:
    // Listens before Start, so that events recorded during Init are caught as well.
    void SetUp() override {
        EventJournal::OnRecorded().Add(this, [this](const Json& event) { _events.push_back(event); });
    }

    // Settings go in before Init, which works from them. The level is passed as a function and not
    // as a number, so a test can change it midway and later events carry the new one.
    void Start(std::string_view settings = "{}", bool banConsent = true) {
        DataFolder::SetSettings(Json::Parse(settings));
        const auto hop = [this](std::function<void()> action) {
            // Services may answer from threads of their own, and those post here too.
            const std::lock_guard lock(_mutex);
            _queue.push_back(std::move(action));
        };
        sdk.Init(
            hop, nullptr, [this] { return level; }, banConsent);
    }

    // An action is removed only after it has run, and may post more while it runs: these join the
    // end of the queue and run in the same call. No lock is taken, so a test joins its threads
    // before draining.
    void Drain() {
        for (; !_queue.empty(); _queue.pop_front()) _queue.front()();
    }

    // The names that went to one sink, in the order of recording, repeats included.
    std::vector<std::string> Sent(std::string_view sink) const {
        std::vector<std::string> names;
        for (const Json& event : _events) {
            if (event["sink"].AsString() == sink) names.push_back(event["name"].AsString());
        }
        return names;
    }

    // Takes the first event of that name, whichever sink it went to, and gives its parameters as
    // text, so the comparisons also cover their order. An event that is missing gives "not sent",
    // which no JSON dump can equal.
    std::string ParamsOf(std::string_view name) const {
        const auto found = std::ranges::find(
            _events, name, [](const Json& event) -> std::string_view { return event["name"].AsString(); });
        return found == _events.end() ? "not sent" : (*found)["params"].Dump();
    }

    // Only the type is kept, as the order of arrival is what the tests compare.
    void Hear(THIRD_EVENT_TYPE type) {
        sdk.AddListener(type, {this, [this, type](const std::any&) { heard.push_back(type); }});
    }

    ThirdSDK& sdk = *ThirdSDK::inst();
    int level = 1;
    std::vector<THIRD_EVENT_TYPE> heard;

private:
    std::mutex _mutex;
    std::deque<std::function<void()>> _queue;
    std::vector<Json> _events;
};

struct Counter : Object {
    void Count(const std::any&) { ++count; }
    int count = 0;
};

// Three rules in turn. An event sent before there is a hop is lost. One sent from a thread reaches
// a listener added after the sending but before the drain, and adding that listener twice still
// counts it once. One whose listener is removed before the drain reaches nobody, so the count
// stays at 1.
TEST_F(Bridge, EventsNeedTheHopAndFindTheirListenersAtDelivery) {
    Counter counter;
    const ThirdEvent::Listener listener(&counter, &Counter::Count);
    ThirdEvent::inst()->SendEvent(TET_PUSH_MESSAGE);
    Start();
    std::thread([] { ThirdEvent::inst()->SendEvent(TET_PUSH_MESSAGE); }).join();
    sdk.AddListener(TET_PUSH_MESSAGE, listener);
    sdk.AddListener(TET_PUSH_MESSAGE, listener);
    EXPECT_EQ(counter.count, 0);
    Drain();
    EXPECT_EQ(counter.count, 1);

    ThirdEvent::inst()->SendEvent(TET_PUSH_MESSAGE);
    sdk.RemoveListener(TET_PUSH_MESSAGE, listener);
    Drain();
    EXPECT_EQ(counter.count, 1);
}

// Holds on to the answer, so that the test decides when the update fails and on which thread.
struct BrokenConsent : IConsentService {
    void UpdateConsentInfo(bool, Answer answer) override { pending = std::move(answer); }
    void ShowFormIfRequired(Answer) override { FAIL() << "no form after a failed update"; }
    Answer pending;
};

// Says that analytics is missing, from another thread but before the call returns. The methods
// that fail the test must then never be reached.
struct MissingAnalytics : IAnalyticsService {
    void CheckDependencies(std::function<void(bool)> answer) override { std::thread(answer, false).join(); }
    void EnableCollection() override { FAIL(); }
    void EnableCrashReports(bool) override {}
    void LogEvent(const std::string&, const OptionalParams&) override { FAIL(); }
    void SetUserProperty(const std::string&, const std::string&) override {}
    void GetInstanceId(std::function<void(std::optional<std::string>)>) override {}
};

TEST_F(Bridge, BecomesReadyAfterConsentEvenWhenConsentAndAnalyticsFail) {
    const auto consent = std::make_shared<BrokenConsent>();
    Outside().consent = consent;
    Outside().analytics = std::make_shared<MissingAnalytics>();
    Hear(TET_CONSENT_INIT_COMPLETE);
    Hear(TET_THIRD_SDK_INIT_COMPLETE);
    Start("{}", false);
    // Nothing is heard yet, however long the queue runs: readiness waits for the answer on
    // consent.
    Drain();
    EXPECT_THAT(heard, IsEmpty());

    std::thread(consent->pending, "no network").join();
    Drain();
    // Has to vanish quietly, since LogEvent of the missing service would fail the test.
    sdk.SendAnalyticsEvent("lost");
    EXPECT_THAT(heard, ElementsAre(TET_CONSENT_INIT_COMPLETE, TET_THIRD_SDK_INIT_COMPLETE));
    EXPECT_FALSE(sdk.IsAnalyticsAvailable());
}

// The level is taken when an event is sent, not when it is delivered: "early" is sent at level 1
// and drained at level 2, and still says 1. A parameter without a value is replaced by a text, and
// is_error_type names it, so the event itself is not lost.
TEST_F(Bridge, EarlyEventsKeepTheirLevelAndOddValuesAreMarked) {
    Start();
    sdk.SendAnalyticsEvent("early", EventParams{{"int", 3}, {"float", 0.5f}, {"text", "a\"b"}});
    level = 2;
    Drain();
    sdk.SendAnalyticsEvent("odd", EventParams{{"gone", {}}});
    // The list is separated by commas, and its names are left out of analytics.
    sdk.SetIgnoreEvent("a,ignored");
    sdk.SendAnalyticsEvent("ignored");
    EXPECT_EQ(ParamsOf("early"), R"({"int":3,"float":0.5,"text":"a\"b","zenk_lv":1})");
    EXPECT_EQ(ParamsOf("odd"), R"({"gone":"is null value","is_error_type":"gone","zenk_lv":2})");
    EXPECT_THAT(Sent("analytics"), Not(Contains("ignored")));
}

// One way for a player to arrive. A null storedReferrer stands for an install with no answer kept
// from an earlier run, and a null report means that the event about the source is not checked.
struct Install {
    const char* settings;
    const char* storedReferrer;
    bool social, attribution;
    const char* report;
};
class InstallSource : public Bridge, public ::testing::WithParamInterface<Install> {};

TEST_P(InstallSource, DecidesWhoHearsOfThePlayer) {
    const Install install = GetParam();
    if (install.storedReferrer) Prefs::SetString("zenkora_google_install", install.storedReferrer);
    Start(install.settings);
    // Sent before the drain, thus before the source is settled. It must be kept until then, and
    // afterwards either delivered or dropped.
    sdk.SendAttributionPurchaseRevenueEvent("USD", 2.5);
    Drain();
    sdk.SendSocialAnalyticsEvent("fb_test", EventParams{{"n", 12}});
    // The social service gets its numbers as text: 12 arrives as "12".
    EXPECT_EQ(ParamsOf("fb_test"), install.social ? R"({"n":"12"})" : "not sent");
    EXPECT_EQ(ParamsOf("__iap__"), install.attribution ? R"({"currency":"USD","amount":2.5})" : "not sent");
    if (install.report) {
        // The source is reported as from_ad when the social service hears of the player, and as
        // from_zenkora otherwise.
        EXPECT_THAT(ParamsOf(install.social ? "from_ad" : "from_zenkora"), ::testing::StartsWith(install.report));
    }
    // Holds for the damaged record too, which has to be replaced by one that parses.
    EXPECT_NO_THROW(Json::Parse(Prefs::GetString("zenkora_google_install"))["utm_source"].AsString());
}

// The campaign is compared with its case: FB4A leaves the player to attribution, while fb4a turns
// them over to the social service. With zenkora as the source, ig4a goes to social and the
// campaign b to neither. A stored record decides without any referrer in the settings, but a
// broken one is passed over and the referrer used instead.
INSTANTIATE_TEST_SUITE_P(
    Bridge, InstallSource,
    ::testing::Values(Install{"{}", nullptr, false, true},
                      Install{R"({"referrer": "utm_campaign=FB4A"})", nullptr, false, true},
                      Install{R"({"referrer": "utm_source=zenkora&utm_campaign=ig4a"})", nullptr, true, false},
                      Install{R"({"referrer": "utm_source=zenkora&utm_campaign=b"})", nullptr, false, false,
                              R"({"source":"b")"},
                      Install{R"({"deep_link": "game://spring"})", nullptr, true, false, R"({"source":"spring")"},
                      Install{"{}", R"({"utm_source":"","utm_campaign":"fb4a","utm_content":""})", true, false},
                      Install{R"({"referrer": "utm_campaign=fb4a"})", "{broken", true, false},
                      Install{R"({"attribution": {"secret": ""}})", nullptr, false, false}));

// Is initialised from the start and keeps back the answer about the link, which the test gives
// later.
struct SlowSocial : ISocialService {
    bool IsInitialised() const override { return true; }
    void Initialise(std::function<void()>) override {}
    void ActivateApp() override {}
    void FetchDeferredLink(std::function<void(std::string)> answer) override { pending = std::move(answer); }
    void LogAppEvent(const std::string&, float, const OptionalParams&) override {}
    void ShareLink(const Link&, Answer) override {}
    void SendAppRequest(const std::string&, Answer) override {}
    void LogIn(const std::vector<std::string>&, std::function<void()>) override {}
    bool IsLoggedIn() const override { return false; }
    void LogOut() override {}
    std::function<void(std::string)> pending;
};

TEST_F(Bridge, ADeepLinkFromAnotherThreadIsStoredOnTheMainOne) {
    const auto social = std::make_shared<SlowSocial>();
    Outside().social = social;
    Start();
    Drain();
    std::thread(social->pending, "game://late").join();
    // The answer has come, but on the wrong thread: the preference may be written only from the
    // queue.
    EXPECT_FALSE(Prefs::HasKey("zenkora_fb_link_cache"));
    Drain();
    EXPECT_EQ(Prefs::GetString("zenkora_fb_link_cache"), "game://late");
}

// Throws instead of answering, which the bridge has to catch.
struct MissingReferrer : IReferrerService {
    void GetReferrer(std::shared_ptr<IInstallReferrerEvents>) override { throw std::runtime_error("no store"); }
};

// A failed lookup must leave nothing in the preferences, because a stored value would be taken as
// the answer on the next run. Until an answer comes, attribution events are held back, and the
// failure is not logged as an error.
TEST_F(Bridge, AnInstallThatTheStoreCannotPlaceIsAskedAboutAgainNextRun) {
    Outside().referrer = std::make_shared<MissingReferrer>();
    Start();
    Drain();
    sdk.SendAttributionAnalyticsEvent("level_up");
    Drain();
    EXPECT_EQ(ParamsOf("level_up"), "not sent") << "attribution waits for the referrer";
    EXPECT_FALSE(Prefs::HasKey("zenkora_google_install"));
    EXPECT_EQ(Log::ErrorCount(), 0);
}

// An unsigned 7 comes back as a 64-bit integer, while 3.0 stays a floating-point number though it
// is whole. A missing set of parameters stays missing and does not become an empty one. Popping an
// empty cache gives nothing.
TEST(EventCache, GivesEventsBackInOrderWithTheirNumbersWidened) {
    InternalAnalysticsCacher cache;
    cache.AppendCache("full", EventParams{{"n", 7u}, {"whole", 3.0}, {"text", "a\"b"}, {"gone", {}}}, 1.5f);
    cache.AppendCache("bare", std::nullopt);
    const auto full = cache.PopCache().value();
    EXPECT_EQ(full.evtValue, 1.5f);
    EXPECT_EQ(full.dictParams, (EventParams{{"n", int64_t{7}}, {"whole", 3.0}, {"text", "a\"b"}, {"gone", {}}}));
    EXPECT_FALSE(cache.PopCache().value().dictParams);
    EXPECT_FALSE(cache.PopCache());
}

// The three payments of 0.004 add up to 0.004, 0.008 and 0.012, so the report of a cent is due
// only after the third, and carries the whole 0.012. The stored total of 1 from earlier does not
// trigger it, but is added to, giving 1.012.
TEST_F(Bridge, AdRevenueIsReportedInStepsOfACent) {
    Prefs::SetFloat("zenkora_total_accumulate_paid", 1);
    Start();
    Drain();
    InternalEventManager* books = InternalEventManager::inst();
    books->CollectAdData({.strEvent = "ad_request"});
    // The 5 must count nowhere: it is absent from the parameters, and from the total checked
    // below. Only ad_paid brings revenue.
    books->CollectAdData({.strEvent = "ad_close", .source = "s", .unit = "u", .paidValue = 5});
    EXPECT_EQ(ParamsOf("ad_request"), "not sent");
    EXPECT_EQ(ParamsOf("ad_close"), R"({"source":"s","unit":"u","zenk_lv":1})");

    for (int paid = 1; paid <= 3; ++paid) {
        EXPECT_EQ(ParamsOf("Total_Ads_Revenue_001"), "not sent");
        books->CollectAdData({.strEvent = "ad_paid", .paidType = 1, .paidValue = 0.004});
    }
    EXPECT_NEAR(Json::Parse(ParamsOf("Total_Ads_Revenue_001"))["value"].AsDouble(), 0.012, 1e-9);
    EXPECT_EQ(Prefs::GetFloat("zenkora_threshold_index", -1), 0);
    EXPECT_NEAR(sdk.GetTotalAccumulatePaid(), 1.012, 1e-6);
    EXPECT_THAT(Sent("attribution"), ElementsAre("ad_paid", "ad_paid", "ad_paid"));
}

// The broken profile starts again from nothing, so the shows of types 1, 2 and 1 give counts of 2
// and 1. An install time that is no number makes this a first install and is overwritten with the
// present second.
TEST_F(Bridge, DamagedRecordsCountAsAbsent) {
    Prefs::SetString("zenkora_ad_profile_info", R"({"1": [)");
    Prefs::SetString("zenkora_installation_utc", "yesterday");
    Start();
    Drain();
    for (const int adType : {1, 2, 1}) ThirdEvent::inst()->SendEvent(TET_ADNET_AD_SHOW, adType);
    Drain();
    EXPECT_EQ(Prefs::GetString("zenkora_ad_profile_info"), R"({"1":{"adShowCnt":2},"2":{"adShowCnt":1}})");
    EXPECT_TRUE(sdk.is1stInstall());
    EXPECT_EQ(Prefs::GetString("zenkora_installation_utc"), std::to_string(sdk.GetUtcSecond()));
    EXPECT_EQ(Log::ErrorCount(), 0);
}

// The values wait for the analytics check, which is answered through the queue. After that a 7 can
// be read as int64_t or as text, but a plain int is not among the types served and gets the
// default of 0.
TEST_F(Bridge, RemoteValuesAppearOnceAnalyticsIsUpAndOnlyInTheServicesTypes) {
    Start(R"({"remote_config": {"n": 7}})");
    EXPECT_FALSE(sdk.HasRemoteConfig("n"));
    Drain();
    EXPECT_EQ(sdk.GetRemoteConfigValue<int64_t>("n"), 7);
    EXPECT_EQ(sdk.GetRemoteConfigValue<std::string>("n"), "7");
    EXPECT_EQ(sdk.GetRemoteConfigValue<int>("n"), 0);
}

// Only the fixed code guesses from the language, pt giving BR; the plain one stays empty.
TEST_F(Bridge, TheFixedCountryFallsBackOnTheLanguage) {
    Device::OverrideCountry("");
    Device::OverrideLanguage("pt");
    EXPECT_EQ(sdk.GetCurCountryCode(), "");
    EXPECT_EQ(sdk.GetCurFixedCountryCode(), "BR");
}

// The answer goes through the queue even though it is known at once, so a caller never has its
// callback run inside its own call. The code of 0 is the untouched default.
TEST_F(Bridge, CloudServicesAnswerLaterThatTheyAreMissing) {
    Start();
    CloudDatabaseGetResult answer;
    sdk.GetCloudDatabaseInterface()->GetValue("a", [&](CloudDatabaseGetResult result) { answer = result; });
    EXPECT_EQ(answer.errCode, 0);
    Drain();
    EXPECT_EQ(answer.errCode, -1);
    EXPECT_EQ(answer.errMsg, "interface not implement");
}

// A wrong entry costs only itself: the default takes its place, as 5 does for -1 seconds, and its
// neighbour b is still read, as text. Each warning names the place and not the value, or the
// secret would end up in the log.
TEST(OfflineSettings, WrongTypesWarnByPlaceAndKeepSecretsOutOfTheLog) {
    LogCapture log;
    const auto read = OfflineSettings::Read(Json::Parse(
        R"({"ads": {"fill": "no", "seconds": -1}, "referrer": 3, "remote_config": {"a": [], "b": 1}, "attribution": {"secret": 987654}})"));
    EXPECT_TRUE(read.adsFill);
    EXPECT_EQ(read.adSeconds, 5);
    EXPECT_EQ(read.remoteConfig, (StringMap{{"b", "1"}}));
    for (const char* place : {"ads.fill", "ads.seconds", "referrer", "remote_config.a", "attribution.secret"})
        EXPECT_EQ(log.Count(place), 1) << place;
    EXPECT_EQ(log.Count("987654"), 0);
}

}  // namespace
}  // namespace quindle
