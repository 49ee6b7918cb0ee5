/*
 * Decides at each opportunity whether an ad may appear, and loads or shows it through ADTrader.
 * OnAdSDKReady sets hasInit, which the banner, the interstitial rules and the loading of videos
 * wait for; from then on the ticker keeps ads in stock. Two clocks space the ads: _lastVideoClose
 * holds back the interstitial before a bus run, and _time2UnlockItst holds back idle ones. Showing
 * an ad restarts the idle clock at its opening and again at its close, and the close also loads
 * the next ad.
 */
#include "game/services/ads/ad_labor.h"

#include "engine/core/time.h"
#include "foundation/base/execution_queue.h"
#include "foundation/base/global_data.h"
#include "foundation/base/msg_type.h"
#include "game/services/ads/ad_cfg.h"
#include "game/services/ads/ad_trader.h"
#include "game/services/analytics/ad_optimize_collector.h"
#include "game/services/analytics/game_operation_evt_collector.h"
#include "game/services/config/rmt_cfg.h"
#include "game/services/shop/iap_center.h"
#include "game/state/bus_park_global.h"

namespace quindle {
namespace {

bool IsNoAd() {
    return IAPCenter::inst()->isNoAd();
}
bool IsAboveGate(int gate) {
    // The comparison is strict: a gate of 2 opens at level 3.
    return BusParkGlobal::gameLv() > gate;
}

}  // namespace

void AdLabor::OnAdSDKReady() {
    // Set first, because the two checks below return at once without it. The ticker check is
    // called directly so that the first loads do not wait for the next tick.
    hasInit = true;
    CheckShowBanner();
    OnTickerCheck();
    Delay2UnlockIdleItst();
}

void AdLabor::OnTickerCheck() {
    if (!hasInit) return;
    if (!IsNoAd() && !ADTrader::inst()->IsAvaiable(AdSceneName::SCN_INSERT_GAME_START)) {
        ADTrader::inst()->Load(AdSceneName::SCN_INSERT_GAME_START);
    }
    // Outside the no-ads test, so rewarded videos are still loaded for owners of the purchase.
    LoadVideo(AdSceneName::SCN_VIDEO_RECOVER);
}

void AdLabor::OnEnterGame() {
    Delay2UnlockIdleItst();
}

void AdLabor::CheckShowBanner() {
    // Without a slot nothing is remembered, so this has to be called again once a slot has been
    // set.
    if (!hasInit || !ABConfig::USE_BANNER || !bannerSlot) return;
    if (IsNoAd()) {
        bannerSlot->HideBanner();
    } else if (IsAboveGate(RmtCfg::inst()->RmtShowBannerLevel())) {
        // A screen that asks as it opens has the banner beneath it in its first frame; an outside service's answer
        // waits for the main thread.
        const auto show = [] {
            // Tested again because a queued call runs later, when the slot may be gone.
            if (bannerSlot) bannerSlot->ShowBanner();
        };
        if (ZenkExectionQueue::isMainThread()) {
            show();
        } else {
            ZenkExectionQueue::Enqueue(show);
        }
    }
}

void AdLabor::ItstJoinGame() {
    if (!hasInit || !IsAboveGate(RmtCfg::inst()->RmtShowItstSwitchLevel()) || IsNoAd()) return;
    // Zero means that no video has been shown yet. With an interval of 60 and a video closed at
    // 100 s, the interstitial is held back until 160 s.
    if (_lastVideoClose > 0 && Time::Real() - _lastVideoClose < RmtCfg::inst()->RmtIntvShowItst()) return;
    ShowInterstitial(AdSceneName::SCN_INSERT_GAME_START);
}

bool AdLabor::IsIdleItstAvaiable(float offset) {
    // The offset moves only the clock: with the unlock at 160 s and an offset of 10, this can be
    // true from just after 150 s. The other conditions must hold already.
    return !IsNoAd() && hasInit && Time::Real() > _time2UnlockItst - offset &&
           IsAboveGate(RmtCfg::inst()->RmtShowItstIdleLevel()) &&
           ADTrader::inst()->IsAvaiable(AdSceneName::SCN_INSERT_IDLE);
}

void AdLabor::ShowKeyPointItst() {
    if (IsIdleItstAvaiable() && IsStrategy(ITST_AD_STRATEGY::KEY_POINT)) ShowIdleItst();
}

void AdLabor::ShowIdleItst() {
    ShowInterstitial(AdSceneName::SCN_INSERT_IDLE);
}

bool AdLabor::IsStrategy(ITST_AD_STRATEGY strategy) {
    return RmtCfg::inst()->RmtItstStrategy() == static_cast<int>(strategy);
}

void AdLabor::ShowInterstitial(const char* placement) {
    ADTrader* trader = ADTrader::inst();
    if (!trader->IsAvaiable(placement)) return trader->Load(placement);

    // Restarted here to cover the time on screen, and again at the close so that the full interval
    // follows it. _lastVideoClose is untouched, so the wait in ItstJoinGame counts from videos
    // only.
    Delay2UnlockIdleItst();
    GameOperationEvtCollector::CollectWatchVideo(static_cast<int>(AD_TYPE::INTERSTITIAL), placement);
    trader->Show(placement, Action(trader, [trader, placement] {
                     Delay2UnlockIdleItst();
                     trader->Load(placement);
                     AdOptimizeCollector::OnItstClose();
                 }));
}

void AdLabor::ShowVideo(const std::string& placement, Callback<void(bool)> onClose) {
    ADTrader* trader = ADTrader::inst();
    if (!trader->IsAvaiable(placement)) return LoadVideo(placement);

    // Marks the opening as if it were a close, which blocks interstitials while the video plays;
    // the real close then overwrites the time.
    ResetItstTime();
    GameOperationEvtCollector::CollectWatchVideo(static_cast<int>(AD_TYPE::VIDEO), placement);
    // The placement and callback are captured by value, because the close can come after this call
    // has returned and `placement` is a reference. The reward is handed out before the next load
    // is asked for.
    trader->Show(placement, Callback<void(bool)>(trader, [placement, onClose](bool earned) {
                     ResetItstTime();
                     onClose(earned);
                     LoadVideo(placement);
                 }));
}

void AdLabor::LoadVideo(const std::string& placement, bool) {
    if (!hasInit || ADTrader::inst()->IsAvaiable(placement)) return;
    _lastVideoLoad = Time::Real();
    ADTrader::inst()->Load(placement);
}

void AdLabor::OnVideoStateChange(bool available) {
    ZenkExectionQueue::Enqueue({nullptr, [available] { MsgType::AD_VIDEO_STATE_CHANGE(available); }});
}

void AdLabor::ResetItstTime() {
    _lastVideoClose = Time::Real();
    Delay2UnlockIdleItst();
}

void AdLabor::Delay2UnlockIdleItst() {
    // Each call starts the wait afresh and does not add to it: with an interval of 60, calls at
    // 100 s and 130 s unlock at 190 s.
    _time2UnlockItst = Time::Real() + RmtCfg::inst()->RmtIntvShowItst();
}

}  // namespace quindle
