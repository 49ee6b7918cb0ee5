/*
 * Connects the mediation to the game through one component that outlives scene changes. InitAd
 * passes in the callbacks and hooks first, then starts ADTrader and deploys the default
 * configuration, so the hooks are in place before units are built. When the network reports that
 * it has started, control passes to AdLabor, which opens the ads policy. AppStart separately sets
 * up the no-ads handling and the ticker.
 */
#include "game/services/ads/ad_agent.h"

#include "engine/core/random.h"
#include "foundation/base/msg_type.h"
#include "game/services/ads/ad_camera.h"
#include "game/services/ads/ad_labor.h"
#include "game/services/ads/ad_trader.h"
#include "game/services/ads/ad_util.h"
#include "game/services/analytics/analystics_util.h"
#include "game/services/config/rmt_cfg.h"
#include "game/services/shop/iap_center.h"
#include "sdk/third_sdk.h"
#include "toolkit/timers.h"

namespace quindle {
namespace {

constexpr float kTickerSeconds = 5;
constexpr float kNativeTrapChance = 0.1f;

}  // namespace

REGISTER_COMPONENT(AdAgent);

void AdAgent::OnWake() {
    // A second instance removes itself and leaves the first in place, because the hooks and the
    // network listener are bound to the first one's address.
    if (_inst) return object()->Destroy();
    _inst = this;
    Scene::KeepAcrossLoads(object());
}

void AdAgent::OnFrame() {
    ADUtil::OnUpdate(Time::Real());
}

void AdAgent::InitAd() {
    if (_hasInit) return;
    ADUtil::Init(&PostToMainThread, &AdCamera::FetchMainCamera, &AnalysticsUtil::CollectAD);
    InstallHooks();
    ADTrader::inst()->InitAd();
    _hasInit = true;
    ThirdSDK::inst()->AddListener(THIRD_EVENT_TYPE::TET_ADNET_INIT_COMPLETE, {this, &AdAgent::OnAdNetworkInitComplete});
    _initAdNetworkSec = Time::Real();
    DeployAd();
}

void AdAgent::InstallHooks() {
    ADUtil::hooks = {
        .calleeShowOnce4DailySave = &ShowOnce4DailySave,
        .calleeDailyShowCnt = &DailyShowCnt,
        .calleeVideoStateChange = &AdLabor::OnVideoStateChange,
        .calleeFetchLastGameName = Callback<int()>(this, &AdAgent::FetchLastGameName),
        .calleeNeedTrapNativeInterstitial = &NeedTrapNativeInterstitial,
        .calleeNativeInterstitialCatchOnce = &OnNativeInterstitialCatchOnce,
    };
}

void AdAgent::DeployAd() {
    ADTrader::inst()->Deploy(RmtCfgDef::AdCfgDefault);
}

void AdAgent::OnAdNetworkInitComplete(const std::any&) {
    Log::Info("The ad network started in {:.2f} s", Time::Real() - _initAdNetworkSec);
    AdLabor::OnAdSDKReady();
}

void AdAgent::AppStart() {
    if (_isStart) return;
    // An owner of the no-ads purchase is cleared at once and needs no listener; otherwise the
    // purchase may still come during play, and OnNoAdUpdate does the same clearing then.
    if (IAPCenter::inst()->isNoAd()) {
        ADUtil::Clear4Purchase();
    } else {
        MsgType::NO_AD_UPDATE.Add(&AdAgent::OnNoAdUpdate);
    }
    // The ticker may start before the network does: OnTickerCheck returns at once until
    // AdLabor::hasInit is set.
    ui::Timers::inst()->Add(kTickerSeconds, ui::Timers::kForever, &AdLabor::OnTickerCheck);
    _isStart = true;
}

void AdAgent::OnNoAdUpdate() {
    // The message says only that the flag may have changed, so the flag itself is read before ads
    // are cleared.
    if (!IAPCenter::inst()->isNoAd()) return;
    ADUtil::Clear4Purchase();
    // The banner is gone, so its empty strip goes with it.
    AdLabor::CheckShowBanner();
}

void AdAgent::CloseAllBanner() {
    ADUtil::CloseAllBanner();
    _nativeBannerHolder = nullptr;
}

bool AdAgent::NeedTrapNativeInterstitial() {
    return Random::Value() < kNativeTrapChance;
}

}  // namespace quindle
