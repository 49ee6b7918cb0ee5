// The adapters of other channels: what little logic they keep, and the neutral answers of the facade.
#include <deque>

#include "engine/storage/prefs.h"
#include "sdk/channel_adapters.h"
#include "sdk/cloud_services.h"
#include "sdk/local_notify_manager.h"
#include "sdk/third_sdk.h"
#include "support/test_world.h"

namespace quindle {
namespace {

using enum THIRD_EVENT_TYPE;

// Runs the bridge's hop by hand and keeps what each event kind carried.
class Channels : public ::testing::Test, public Object {
protected:
    // Sets only the hop, without starting the bridge, as the adapters send their events straight
    // through it.
    void SetUp() override {
        ThirdThread::inst()->mainThread = [this](std::function<void()> action) { _queue.push_back(std::move(action)); };
    }
    // The hop refers to this fixture, while its holder is a singleton that lives on into the next
    // test.
    void TearDown() override { ThirdThread::inst()->mainThread = nullptr; }

    // Keeps the payload beside its type, in the order of delivery, for the tests to unpack.
    void Hear(THIRD_EVENT_TYPE type) {
        ThirdEvent::inst()->AddListener(
            type, {this, [this, type](const std::any& payload) { heard.emplace_back(type, payload); }});
    }
    // Events sent by a listener while this runs are delivered in the same call.
    void Drain() {
        for (; !_queue.empty(); _queue.pop_front()) _queue.front()();
    }

    std::vector<std::pair<THIRD_EVENT_TYPE, std::any>> heard;

private:
    std::deque<std::function<void()>> _queue;
};

// The last pair wins, so "a (b) c (678) tail" gives 678 even with text after it. Without a
// complete pair the name itself is the id, unchanged.
TEST(CreativeTrack, TakesTheIdFromTheLastParentheses) {
    const std::pair<const char*, const char*> kCases[] = {
        {"summer_video (12345)", "12345"}, {"a (b) c (678) tail", "678"}, {"(x)", "x"},
        {"no id here", "no id here"},      {"open (only", "open (only"},  {"", ""},
    };
    for (const auto& [creative, id] : kCases)
        EXPECT_EQ(CreativeTrackManager::ExtractCreativeId(creative), id) << creative;
}

// The flag is compared as exact text: "True" passes, while "true" and a missing flag are both
// dropped, so of the links a, b and c only c is heard.
TEST_F(Channels, OnlyTheFirstSessionsDeepLinkIsPassedOn) {
    Hear(TET_DEEPLINKTRACK_DEEP_LINK_URL);
    DeeplinkTrackManager::OnDeepLinkAnswer({{"is_first_session", "true"}, {"link", "a"}});
    DeeplinkTrackManager::OnDeepLinkAnswer({{"link", "b"}});
    DeeplinkTrackManager::OnDeepLinkAnswer({{"is_first_session", "True"}, {"link", "c"}});
    Drain();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(std::any_cast<StringMap>(heard[0].second).at("link"), "c");

    DeeplinkTrackManager* deepLinks = DeeplinkTrackManager::inst();
    // Without a key this changes nothing, so it can be called again once the key is there.
    deepLinks->Init();
    EXPECT_FALSE(deepLinks->hasInit()) << "not without a key";
    ThirdSDK::inst()->SetDeeplinkTrackConfig("key");
    deepLinks->Init();
    EXPECT_TRUE(deepLinks->hasInit());
}

// The second SetConfig brings a newer version, but the first one is already stored and stays, in
// the manager and in the preferences alike.
TEST(CloudLog, KeepsTheFirstVersionOfTheInstall) {
    CloudLogManager* log = CloudLogManager::inst();
    EXPECT_EQ(log->CurLevelText(), "");
    log->SetConfig("u", "1.2.0", 60);
    log->SetConfig("u", "1.3.0", 60);
    EXPECT_EQ(log->firstVersion(), "1.2.0");
    EXPECT_EQ(Prefs::GetString(CloudLogManager::FIRST_VERSION_KEY), "1.2.0");
    log->SetLevelGetter([] { return 7; });
    EXPECT_EQ(log->CurLevelText(), "7");
}

// Two limits, both inclusive. Collection must have begun no later than 3600 s after the install,
// so 3601 is refused, and now may be at most 604800 s after it, so 604801 is refused. A start
// before the install is accepted.
TEST(CollectInfomation, SendsOnlyInTheFirstHourAfterInstallAndWithinAWeek) {
    constexpr uint32_t kInstall = 1'000'000;
    struct Case {
        uint32_t collectStart, now;
        bool sends;
    };
    const Case kCases[] = {
        {kInstall, kInstall + 10, true},
        {kInstall - 50, kInstall + 10, true},  // installed after collection began
        {kInstall + 3600, kInstall + 4000, true},
        {kInstall + 3601, kInstall + 4000, false},
        {kInstall, kInstall + 604800, true},
        {kInstall, kInstall + 604801, false},
    };
    for (const Case& test : kCases) {
        // Each case needs a clean start, as InitCollectTime returns a time already stored and
        // ignores its argument.
        Prefs::DeleteKey(CollectInfomationManager::INIT_TIME_KEY);
        CollectInfomationManager* collector = CollectInfomationManager::inst();
        EXPECT_EQ(collector->InitCollectTime(test.collectStart), test.collectStart);
        EXPECT_EQ(collector->IsCanSend(kInstall, test.now), test.sends) << test.collectStart << " " << test.now;
    }

    // The 5 is ignored in favour of the time that the last case stored.
    EXPECT_EQ(CollectInfomationManager::inst()->InitCollectTime(5), kInstall) << "stored once";
    Prefs::SetString(CollectInfomationManager::INIT_TIME_KEY, "soon");
    EXPECT_EQ(CollectInfomationManager::inst()->InitCollectTime(77), 77u) << "a damaged time is absent";
    Prefs::SetInt(CollectInfomationManager::SEND_FLAG_KEY, 1);
    // The times alone would allow this, since a start at 77 lies before the install and no time
    // has passed. The flag is what forbids it.
    EXPECT_FALSE(CollectInfomationManager::inst()->IsCanSend(kInstall, kInstall));
}

// Stands for the phone's service and notes just the ids, in the order they come.
struct Notifications : LocalNotifyDelegate {
    void Schedule(const NotificationCacheData& notification) override { scheduled.push_back(notification.triggerId); }
    void Cancel(int id) override { cancelled.push_back(id); }
    std::vector<int> scheduled, cancelled;
};

// Before the service starts, notifications wait in a queue, and a cancel does not touch it: number
// 1 is still there and is handed over later. From the start on, both calls go directly to the
// service, which therefore sees 1, 2, 3 and the cancel of 2 alone.
TEST(LocalNotify, QueuesUntilTheServiceStartsAndThenHandsOverInOrder) {
    ThirdSDK* sdk = ThirdSDK::inst();
    sdk->ScheduleNotification(1, 60, "a", "b");
    sdk->ScheduleNotification(2, TimeUtils::LocalNow(), "c", "d");
    sdk->CancelNotification(1);
    LocalNotifyManager* manager = LocalNotifyManager::inst();
    ASSERT_EQ(manager->queued().size(), 2u);
    EXPECT_EQ(manager->queued()[0].badgeNumber, -1);
    // The first was given as a delay of 60 s and the second as a moment, and both are kept as
    // moments. Now plus 60 s is the later one.
    EXPECT_GT(manager->queued()[0].triggerDateTime, manager->queued()[1].triggerDateTime);

    Notifications service;
    manager->OnStarted(&service);
    sdk->ScheduleNotification(3, 1, "e", "f");
    sdk->CancelNotification(2);
    EXPECT_EQ(service.scheduled, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(service.cancelled, (std::vector<int>{2}));
    EXPECT_TRUE(manager->queued().empty());
}

// Being launched from the homepage is not enough for the reward: only the location sidebar_card
// brings it, so the two OnShow calls make one event. The two stops and the share together make two
// RECORD_SHARE events, false and then true.
TEST_F(Channels, TheMiniGamePlatformsAnswersBecomeEvents) {
    for (const THIRD_EVENT_TYPE type : {TET_MINIGAME_REWARD_CHANGE, TET_MINIGAME_CHECK_SIDEBAR,
                                        TET_MINIGAME_SHORTCUT_EXIST, TET_MINIGAME_RECORD_SHARE})
        Hear(type);
    MiniGameSDKManager* miniGame = MiniGameSDKManager::inst();
    MiniGameSDKManager::OnShow({{"launchFrom", "homepage"}, {"location", "feed"}});
    MiniGameSDKManager::OnShow({{"launchFrom", "homepage"}, {"location", "sidebar_card"}});
    MiniGameSDKManager::OnCheckSidebar(false);
    MiniGameSDKManager::OnCheckShortcut(true);
    miniGame->OnRecordStopped(5);
    miniGame->OnRecordStopped(2.5f);
    miniGame->OnShareSucceeded();
    Drain();

    std::vector<std::pair<THIRD_EVENT_TYPE, bool>> answers;
    // The cast throws unless the payload is exactly a bool, so it checks the type of each answer
    // too.
    for (const auto& [type, payload] : heard) answers.emplace_back(type, std::any_cast<bool>(payload));
    EXPECT_EQ(answers, (std::vector<std::pair<THIRD_EVENT_TYPE, bool>>{{TET_MINIGAME_REWARD_CHANGE, true},
                                                                       {TET_MINIGAME_CHECK_SIDEBAR, false},
                                                                       {TET_MINIGAME_SHORTCUT_EXIST, true},
                                                                       {TET_MINIGAME_RECORD_SHARE, false},
                                                                       {TET_MINIGAME_RECORD_SHARE, true}}));
    miniGame->OnShareCancelled();
    EXPECT_TRUE(miniGame->isRecording());
    miniGame->OnRecordTimeout(12);
    EXPECT_FALSE(miniGame->isRecording());
}

// The bridge is not started here, and the calls must still answer, with nobody logged in and
// nothing agreed to.
TEST(ThirdSDK, ServicesOfOtherChannelsAnswerNeutrally) {
    ThirdSDK* sdk = ThirdSDK::inst();
    EXPECT_FALSE(sdk->IsAnalyticsAvaliable());
    EXPECT_FALSE(sdk->HasLoggedin());
    EXPECT_EQ(sdk->GetUserId(), "");
    EXPECT_EQ(sdk->GetDisplayName(), "");
    EXPECT_FALSE(sdk->HasAgreedPrivacy());
    // Two calls give two objects, so callers cannot count on state kept in one of them at this
    // stage.
    EXPECT_NE(sdk->GetAuthInterface(), sdk->GetAuthInterface()) << "a fresh one before analytics starts";
    EXPECT_FALSE(sdk->GetAuthInterface()->Account().loggedIn);
}

}  // namespace
}  // namespace quindle
