/*
 * Turns placement names into calls on scenes, and a configuration text into a running ad system.
 * Deploy has to succeed first, because the lookups depend on the scenes and units built from the
 * configuration. Loads and shows pass through AllowedScene, which applies the no-ads purchase,
 * while the banner calls skip scenes and walk the units directly.
 */
#include "game/services/ads/ad_trader.h"

#include "game/services/ads/ad_center.h"
#include "game/services/ads/ad_scene.h"
#include "game/services/ads/med_ad_broker.h"

namespace quindle {
namespace {

// Gives null both for an unknown placement and for one the purchase limits, so callers need a
// single check.
ADSceneBase* AllowedScene(const std::string& placement) {
    ADSceneBase* scene = ADSceneBase::FetchScene(placement);
    return scene && !ADUtil::LimitByPurchase(*scene) ? scene : nullptr;
}

void ForShowingBanners(void (IBanner::*operation)()) {
    if (ADUtil::isBuyNoAd) return;
    for (const auto& [code, unit] : ADUnitBase::all()) {
        // ADUnitBase knows nothing of IBanner, so the cast is what tells banners from other units.
        // It gives null for the rest.
        auto* banner = dynamic_cast<IBanner*>(unit.get());
        if (banner && unit->showing()) (banner->*operation)();
    }
}

}  // namespace

void ADTrader::Deploy(const std::string& cfgText) {
    _strCacheTest = cfgText;
    try {
        // If Parse throws, the assignment does not happen and _cfgAd keeps its former value.
        _cfgAd = AdCfg::Parse(cfgText);
    } catch (const std::exception& error) {
        return Log::Error("cfg/AdCfg is invalid, so ads are off: {}", error.what());
    }
    // Has to come first: it fills in each unit's channel and type, by which ADUtil::GenUnit and
    // MedAdBroker::GenUnit choose what to build.
    ADUtil::FormatAdCfg(_cfgAd);
    MedAdBroker::InitMob(_cfgAd);
    ADCenter::DeployAd(_cfgAd);
}

void ADTrader::Load(const std::string& placement) const {
    if (const ADSceneBase* scene = AllowedScene(placement)) scene->LoadGroup();
}

bool ADTrader::IsAvaiable(const std::string& placement, bool checkBuyNoAd) const {
    // Without the check the answer ignores the purchase, so true does not promise that Show will
    // act.
    const ADSceneBase* scene = checkBuyNoAd ? AllowedScene(placement) : ADSceneBase::FetchScene(placement);
    return scene && scene->isAvaiable();
}

void ADTrader::Show(const std::string& placement, Action onClose) const {
    if (ADSceneBase* scene = AllowedScene(placement)) {
        // Stored before Show, since a scene with no ready group finishes within that call.
        scene->calleeClose = std::move(onClose);
        scene->Show();
    }
}

void ADTrader::Show(const std::string& placement, Callback<void(bool)> onVideoClose) const {
    if (ADSceneBase* scene = AllowedScene(placement)) {
        scene->calleeVideoClose = std::move(onVideoClose);
        scene->Show();
    }
}

// Calls back on each path, with null also for an unknown or limited placement, so the caller can
// count on an answer.
void ADTrader::ShowNative(const std::string& placement, const Callback<void(INativeWrapper*)>& onFetched) const {
    const ADSceneBase* scene = AllowedScene(placement);
    const ADGroup* group = scene ? scene->FetchSuitGroup() : nullptr;
    ADUnitBase* unit = group ? group->FetchAvaiableNativeUnit() : nullptr;
    onFetched(unit ? unit->nativeWrapper() : nullptr);
}

void ADTrader::ShowBanner(const std::string&) const {
    ForShowingBanners(&IBanner::ShowBanner);
}

// Hiding leaves the unit's state alone, so a hidden banner still counts as showing and ShowBanner
// can find it again.
void ADTrader::HideBanner(const std::string&) const {
    ForShowingBanners(&IBanner::HideBanner);
}

void ADTrader::ShowCollapsibleBanner(const std::string&) const {
    ForShowingBanners(&IBanner::ShowCollapsibleBanner);
}

void ADTrader::HideCollapsibleBanner(const std::string&) const {
    ForShowingBanners(&IBanner::HideCollapsibleBanner);
}

}  // namespace quindle
