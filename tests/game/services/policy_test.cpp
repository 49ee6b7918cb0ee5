/*
 * Checks the rules that decide when ads may appear and which analytics events go out. Each test
 * starts the services at a chosen level, often with remote settings, then moves virtual time and
 * the level. Results are read from the open offline screen and the recorded events. Since the
 * limits depend on elapsed time, the order and length of the waits are part of each test.
 */
#include "game/services/ads/ad_cfg.h"
#include "game/services/ads/ad_labor.h"
#include "game/services/ads/ad_trader.h"
#include "game/services/analytics/analystics_cacher.h"
#include "game/services/analytics/analystics_util.h"
#include "game/services/analytics/game_operation_evt_collector.h"
#include "game/services/config/rmt_cfg.h"
#include "services_fixture.h"

namespace quindle {
namespace {

using ::testing::ElementsAre;

TEST_F(Services, TheMostSpecificRemoteKeyWinsAndABadValueGivesTheDefault) {
    LogCapture log;
    // The banner key with platform and version beats the plain one, 5 over 2, and a version prefix
    // alone is enough for the interval of 30. The 9.9 prefix does not match, so the switch level
    // stays 2. "many" is no number, which gives 3 and one log entry, while the spaces in "2 , 4"
    // do no harm.
    Start(1, R"({"remote_config": {"banner_showlv": 2, "and_1.0.0_banner_showlv": 5, "9.9_itst_swt_showlv": 9,
                 "1.0.0_intv_show_itst": 30, "itst_idle_showlv": "many", "game_op_evt_lv": "2 , 4"}})");
    const RmtCfg* remote = RmtCfg::inst();
    EXPECT_EQ(remote->RmtShowBannerLevel(), 5);
    EXPECT_EQ(remote->RmtIntvShowItst(), 30);
    EXPECT_EQ(remote->RmtShowItstSwitchLevel(), 2);
    EXPECT_EQ(remote->RmtGameOpEvtLv(), Vec2(2, 4));
    EXPECT_EQ(remote->RmtShowItstIdleLevel(), 3);
    EXPECT_EQ(log.Count("remote_config.itst_idle_showlv"), 1);
}

TEST_F(Services, TheLevelSwitchAdNeedsLevelThreeAndAnIntervalAfterAVideo) {
    Start(2);
    AdLabor::ItstJoinGame();
    EXPECT_EQ(Screen(), "");

    BusParkGlobal::SetGameLv(3);
    AdLabor::ItstJoinGame();
    Click("@interstitial/btnClose");
    EXPECT_EQ(Sent("sgl_inter_per70").size(), 1u);

    AdLabor::ShowVideo(AdSceneName::SCN_VIDEO_VIP, nullptr);
    WatchVideo();
    // The click ending the video adds half a second, so the checks come about 58.5 and 60.5
    // seconds after it. By the first one about 64 seconds have passed since the interstitial
    // closed, so it is the video that holds the ad back.
    RunSeconds(58);
    AdLabor::ItstJoinGame();
    EXPECT_EQ(Screen(), "");
    RunSeconds(2);
    AdLabor::ItstJoinGame();
    EXPECT_EQ(Screen(), "@interstitial");
}

TEST_F(Services, KeyPointAdsFollowTheRemoteStrategyGateAndInterval) {
    Start(2, R"({"remote_config": {"itst_strategy": 1, "itst_idle_showlv": 1, "intv_show_itst": 10}})");
    AdLabor::ShowKeyPointItst();
    EXPECT_EQ(Screen(), "");
    RunSeconds(5);
    // With Start's one, about 6 seconds of the interval of 10 have run. Asked with 5 that is
    // enough, since 6 + 5 passes 10; asked with 0 it is not.
    EXPECT_TRUE(AdLabor::IsIdleItstAvaiable(5));
    EXPECT_FALSE(AdLabor::IsIdleItstAvaiable(0));
    RunSeconds(5);
    AdLabor::ShowKeyPointItst();
    EXPECT_EQ(Screen(), "@interstitial");
}

TEST_F(Services, AVideoStopsGameTimeAndPaysOnlyWhenWatchedToTheEnd) {
    Start(1);
    std::vector<bool> rewards;
    const Callback<void(bool)> onClose(this, [&](bool earned) { rewards.push_back(earned); });
    AdLabor::ShowVideo(AdSceneName::SCN_VIDEO_HAT, onClose);
    const float gameTime = Time::Now();
    RunSeconds(4);
    // Four seconds are too short for the reward, so accepting does nothing yet and game time stays
    // stopped. WatchVideo waits 5.1 seconds for this reason.
    Click("@rewarded/btnAccept");
    EXPECT_EQ(Time::Now(), gameTime);
    Click("@rewarded/btnClose");
    EXPECT_GT(Time::Now(), gameTime);

    AdLabor::ShowVideo(AdSceneName::SCN_VIDEO_HAT, onClose);
    WatchVideo();
    EXPECT_THAT(rewards, ElementsAre(false, true));

    // Two videos are not yet worth the first day's lower milestone; a third is.
    RunSeconds(2);
    EXPECT_EQ(Sent("sgl_value_per30").size(), 0u);
    AdLabor::ShowVideo(AdSceneName::SCN_VIDEO_HAT, onClose);
    WatchVideo();
    RunSeconds(6);
    EXPECT_EQ(Sent("sgl_value_per30").size(), 1u);
}

TEST_F(Services, WithoutFillNothingShowsAndNobodyIsCalledBack) {
    Start(5, R"({"ads": {"fill": false}})");
    RunSeconds(70);
    // The callback fails the test if it runs at all, even with false.
    AdLabor::ShowVideo(AdSceneName::SCN_VIDEO_HAT, [](bool) { FAIL(); });
    AdLabor::ItstJoinGame();
    RunSeconds(1);
    EXPECT_EQ(Screen(), "");
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(Services, AfterTheNoAdsPurchaseOnlyVideosRemain) {
    Start(5);
    Buy(IAPProductId::NO_AD);
    int videos = 0;
    for (const AdSceneInfo& scene : AdCfg::Parse(RmtCfgDef::AdCfgDefault).scenes) {
        const bool isVideo = scene.code != AdSceneName::SCN_BANNER && !scene.code.starts_with("scn_insert");
        EXPECT_EQ(ADTrader::inst()->IsAvaiable(scene.code, true), isVideo) << scene.code;
        videos += isVideo;
    }
    // Guards the loop as well: with an empty or shortened scene list its checks alone would still
    // pass.
    EXPECT_EQ(videos, 23);
}

TEST_F(Services, AmountsAndTimesAreCappedAndSentAsNumbers) {
    AnalysticsUtil::CollectEventNoParam("too_early");
    Start(12);
    AnalysticsUtil::CollectOpenRideUpWindow(BigInt(1) * 5'000'000'000, 2, 3, 70, BigInt(1) * 3'000'000'000);
    AnalysticsUtil::CollectMixGameEnd(12, 500, false, false);
    // Both amounts exceed the largest 32-bit integer, 2,147,483,647, and are sent as 0, while the
    // small values pass unchanged. The comparison is on the whole text, so the order of the
    // parameters matters too.
    EXPECT_EQ(Sent("ride_up_open").at(0).Dump(), R"({"money":0,"mark":2,"sit":3,"cost":70,"earn":0,"zenk_lv":12})");
    EXPECT_EQ(Sent("game_end").at(0).Dump(),
              R"({"game_stage":12,"game_time":300.0,"fail":1,"net_state":0,"game_name":1,"zenk_lv":12})");
    EXPECT_EQ(Sent("sgl_end_percent_30").size(), 1u);
    EXPECT_TRUE(Sent("too_early").empty());
}

TEST_F(Services, EventsFromBeforeTheStartWaitUntilTheCacheIsValidated) {
    AnalysticsUtil::CollectEventWithParam("early", {{"n", 3}}, AnalyticsSink::Attribution);
    Start(1);
    // Starting the services does not release the event; that takes ValidateCache and the frames
    // after it.
    EXPECT_TRUE(Sent("early").empty());
    AnalysticsCacher::inst()->ValidateCache();
    RunFrames(2);
    EXPECT_EQ(events.back().Dump(), R"({"sink":"attribution","name":"early","params":{"n":3}})");
}

TEST_F(Services, TheHeartBeatsOnlyInsideTheRemoteLevelWindow) {
    Start(3, R"({"remote_config": {"send_game_op_evt": true, "game_op_evt_lv": "2,5"}})");
    GameOperationEvtCollector::StartHeartBeat();
    RunSeconds(21);
    EXPECT_EQ(Sent("zenk_game_op").size(), 3u);
    // Levels 7 and 6 both lie above the window of 2 to 5, so the count must stay at 3 here and
    // after the stop.
    BusParkGlobal::SetGameLv(7);
    RunSeconds(10);
    BusParkGlobal::SetGameLv(6);
    GameOperationEvtCollector::StopHeartBeat();
    RunSeconds(20);
    EXPECT_EQ(Sent("zenk_game_op").size(), 3u);
}

}  // namespace
}  // namespace quindle
