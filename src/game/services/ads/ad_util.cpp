/*
 * Prepares the configuration for use and holds the rules that the rest of the ad code shares.
 * FormatAdCfg settles country overrides, then turns platform and format names into the enum values
 * that GenUnit picks a unit by. After a no-ads purchase, Clear4Purchase removes what is already
 * there, and LimitByPurchase holds back later requests.
 */
#include "game/services/ads/ad_util.h"

#include <algorithm>
#include <cctype>

#include "game/services/ads/ad_center.h"
#include "game/services/ads/ad_req_center.h"
#include "game/services/ads/ad_scene.h"
#include "game/services/ads/med_ad_broker.h"
#include "sdk/third_sdk.h"

namespace quindle {
namespace {

// By AD_TYPE.
constexpr std::array<std::string_view, 6> kFormatNames = {"banner", "interstitial",        "reward.video",
                                                          "native", "native.interstitial", "native.banner"};

// The position in the table is the enum value, so tables must follow the enum's order. The name is
// lower-cased first: "Reward.Video" matches index 2 of kFormatNames. Table entries need to be
// lower case to be found.
template <class Enum, size_t Count>
Enum FindByName(const std::array<std::string_view, Count>& names, std::string name, Enum fallback) {
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto found = std::ranges::find(names, name);
    return found != names.end() ? static_cast<Enum>(found - names.begin()) : fallback;
}

}  // namespace

void ADUtil::Init(calleeMainThread mainThread, calleeFetchMainCamera fetchMainCamera, const calleeCollectAD&) {
    _mainThread = std::move(mainThread);
    _fetchMainCamera = std::move(fetchMainCamera);
}

void ADUtil::RunOnMainThread(std::function<void()> action) {
    // Without a queue the action is dropped, not run in place, so Init must come before units
    // start to report.
    if (_mainThread) _mainThread(std::move(action));
}

void ADUtil::DefaultCollectAD(const AdReport& report) {
    InternalEventManager::inst()->CollectAdData(report);
}

void ADUtil::FormatAdCfg(AdCfg& cfg) {
    CountryDiffCvt(cfg);
    // Zero or a negative value keeps the limit already in force.
    if (cfg.unitStandLoadSec > 0) _unitLoadOvertimeSec = cfg.unitStandLoadSec;
    for (AdUnitRawData& unit : cfg.units) {
        unit.adChannel = Name2AD_CHANNEL(unit.platform);
        unit.adType = Name2AD_TYPE(unit.format);
    }
}

void ADUtil::CountryDiffCvt(AdCfg& cfg) {
    const std::string country = ThirdSDK::inst()->GetCurFixedCountryCode();
    for (AdSceneInfo& scene : cfg.scenes) {
        // The entries under countries are scene records too, but their code holds a country code
        // instead of a placement.
        const auto found = std::ranges::find(scene.countries, country, &AdSceneInfo::code);
        if (found == scene.countries.end()) continue;
        scene.interval = found->interval;
        scene.groups = found->groups;
        scene.ignorePurchase = found->ignorePurchase;
        // Goes last, because found points into this list. It also means a second pass leaves the
        // applied override as it is.
        scene.countries.clear();
    }
}

AD_CHANNEL ADUtil::Name2AD_CHANNEL(const std::string& name) {
    // An unknown platform counts as PRIMARY and can still build a unit, whereas an unknown format
    // becomes NONE, for which none is built.
    return FindByName(AD_CHANNEL_NAME, name, AD_CHANNEL::PRIMARY);
}

AD_TYPE ADUtil::Name2AD_TYPE(const std::string& name) {
    return FindByName(kFormatNames, name, AD_TYPE::NONE);
}

std::unique_ptr<ADUnitBase> ADUtil::GenUnit(const AdUnitRawData& record) {
    return record.adChannel == AD_CHANNEL::PRIMARY ? MedAdBroker::GenUnit(record) : nullptr;
}

LoadResult ADUtil::GetSceneCheckResult(LoadResult result, LoadResult earlier) {
    // Relies on the order of LoadResult: Exist after an earlier Cooldown stays Cooldown, and Add
    // beats both. As Exist is the floor, LoadGroup answers NoGroup from its loop only if it found
    // no group at all.
    return std::max({result, earlier, LoadResult::Exist});
}

void ADUtil::Clear4Purchase() {
    isBuyNoAd = true;
    for (const auto& [code, unit] : ADUnitBase::all()) {
        if (IsBannerType(unit->type())) unit->DisposeRawUnit();
        // Rewarded videos keep their subscriptions, since they remain on offer after the purchase.
        if (unit->type() != AD_TYPE::VIDEO) ADCenter::UnSubscribeAll(code);
    }
    AdReqCenter::inst()->RemovePending4Purchase();
}

bool ADUtil::LimitByPurchase(const ADSceneBase& scene) {
    return isBuyNoAd && !scene.ignorePurchase();
}

void ADUtil::CloseAllBanner() {
    for (const auto& [code, unit] : ADUnitBase::all()) {
        // CloseOnShow puts a banner back to INIT, so it can load again later, unlike
        // DisposeRawUnit in Clear4Purchase, which leaves it CLOSED.
        if (auto* banner = dynamic_cast<IBanner*>(unit.get())) banner->CloseOnShow();
    }
    AdReqCenter::inst()->RemovePendingBanner();
}

}  // namespace quindle
