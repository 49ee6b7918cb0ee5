/*
 * Counts what ads paid and how often they were shown, and sends reports when the sums pass set
 * marks. InternalEventManager gets each ad report through CollectAdData, builds its parameters,
 * and feeds paid values into two running sums: one that restarts after each revenue report, and a
 * lifetime total that is checked against milestones. AdProfileManager counts shows by ad type from
 * a ThirdEvent and checks its own milestones. Both keep their numbers in Prefs, and their Init
 * must run before events come in, since it loads the stored numbers and adds the listeners.
 */
#include "sdk/ad_bookkeeping.h"

#include <fmt/format.h>

#include <limits>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "foundation/saved/prefs_def.h"
#include "sdk/third_sdk.h"

namespace quindle {
namespace {

using enum THIRD_EVENT_TYPE;

constexpr double kRevenueStepDollars = 0.01;

}  // namespace

void InternalEventManager::Init() {
    // A second call would add the listeners again, and each event would then be handled twice.
    if (_isInitComplete) return;
    _isInitComplete = true;

    ThirdEvent* events = ThirdEvent::inst();
    events->AddListener(TET_SOCIAL_DEEP_LINK_URL_FIRST_GET,
                        {this, &InternalEventManager::OnSocialDeepLinkFirstGetEvent});
    events->AddListener(TET_GET_APP_SET_ID, {this, &InternalEventManager::OnGetAppSetIdEvent});
    events->AddListener(TET_ZENK_CROSS_URL, {this, &InternalEventManager::OnZenkCrossUrlEvent});

    _prevAccumulatePaid = Prefs::GetFloat(InternalPrefsDef::THRESHOLD_INDEX);
    _totalAccumulatePaid = Prefs::GetFloat(InternalPrefsDef::TOTAL_ACCUMULATE_PAID);
    _ignoreEvents = {"ad_check", "ad_request", "ad_error", "ad_scene_show"};
}

void InternalEventManager::CollectAdData(const AdReport& report) {
    // Returns before the paid part too, so a value on an ignored event would be neither summed nor
    // sent.
    if (_ignoreEvents.contains(report.strEvent)) return;

    OptionalParams pooled = _paramsPool.GetEventDicFromCache();
    EventParams& params = *pooled;
    params.Set("source", report.source);
    params.Set("unit", report.unit);
    if (!report.reason.empty()) params.Set("reason", report.reason);
    if (report.loadSec != -1) params.Set("load_sec", report.loadSec);
    if (report.game != -1) params.Set("game_name", report.game);
    if (report.fcnt != 0) params.Set("fcnt", report.fcnt);
    if (report.ftotal != 0) params.Set("ftotal", report.ftotal);
    if (!report.scene.empty()) params.Set("scene", report.scene);
    if (!report.group.empty()) params.Set("group", report.group);
    if (report.adType != -1) params.Set("adType", report.adType);
    if (report.paidType != 0) {
        params.Set("paidType", report.paidType);
        params.Set("paidValue", report.paidValue);
        CheckSendAdAccumulatePaid(report.paidValue);
        ThirdSDK::inst()->SendAttributionAdRevenueEvent("ad_paid", report.paidValue);
        SaveTotalAccumulatePaid(report.paidValue);
    }
    ThirdSDK::inst()->SendAnalyticsEvent(report.strEvent, pooled);
    // The dictionary goes back to the pool only after the send, as the next report may take it and
    // fill it anew.
    _paramsPool.PushEventDicToCache(std::move(pooled));
}

// Gathers small payments until they reach the step, then reports the whole sum and not just the
// step. Example: three payments of 0.004 make 0.012, which is sent as 0.012, and the sum restarts
// at 0. The sum is stored after each payment, so a part below the step survives a restart.
void InternalEventManager::CheckSendAdAccumulatePaid(double paid) {
    _prevAccumulatePaid += paid;
    if (_prevAccumulatePaid >= kRevenueStepDollars) {
        ThirdSDK::inst()->SendAnalyticsEvent("Total_Ads_Revenue_001",
                                             EventParams{{"currency", "USD"}, {"value", _prevAccumulatePaid}});
        _prevAccumulatePaid = 0;
    }
    Prefs::SetFloat(InternalPrefsDef::THRESHOLD_INDEX, static_cast<float>(_prevAccumulatePaid));
}

void InternalEventManager::SaveTotalAccumulatePaid(double paid) {
    // Must come before the addition, because the check needs the totals on both sides of this
    // payment.
    CheckSendAdPaidEvent(_totalAccumulatePaid, _totalAccumulatePaid + paid);
    _totalAccumulatePaid += paid;
    Prefs::SetFloat(InternalPrefsDef::TOTAL_ACCUMULATE_PAID, static_cast<float>(_totalAccumulatePaid));
}

void InternalEventManager::CheckSendAdPaidEvent(double previous, double current) const {
    if (_lstSendEventParam.empty()) return;
    ThirdSDK* sdk = ThirdSDK::inst();
    const uint64_t now = sdk->GetUtcSecond();
    for (const AdPaidSendEventParam& milestone : _lstSendEventParam) {
        // The sum is made in 64 bits, since an install time plus a long limit could wrap round in
        // 32. A payment in the very second of the limit still counts.
        if (milestone.limitSec != 0 && uint64_t{sdk->utcInstallTime()} + milestone.limitSec < now) continue;
        // Example: a total that goes from 0.9 to 1.1 passes a milestone of 1.0. The next payment
        // starts from 1.1, so the milestone is not sent again.
        if (previous < milestone.checkPaid && milestone.checkPaid < current) {
            sdk->SendSocialAnalyticsEvent("fb_" + milestone.eventName);
        }
    }
}

void InternalEventManager::OnSocialDeepLinkFirstGetEvent(const std::any& payload) {
    const std::string link = PayloadText(payload);
    if (link.empty()) return;
    constexpr std::string_view kSchemeEnd = "://";
    const size_t scheme = link.find(kSchemeEnd);
    const std::string source = scheme == std::string::npos ? link : link.substr(scheme + kSchemeEnd.size());
    ThirdSDK::inst()->SendAnalyticsEvent("from_ad", EventParams{{"source", source}, {"ad_network", "fb"}});
}

void InternalEventManager::OnGetAppSetIdEvent(const std::any& payload) {
    const std::string id = PayloadText(payload);
    if (id.empty()) return;
    ThirdSDK::inst()->SendAnalyticsEvent("S_ASCRIBE_INFO", EventParams{{"app_set_id", id}});
    // Stores a mark that an id has arrived, not the id itself.
    Prefs::SetInt(InternalPrefsDef::APP_SET_ID, 1);
}

void InternalEventManager::OnZenkCrossUrlEvent(const std::any& payload) {
    ThirdSDK::inst()->SendAnalyticsEvent("from_zenkora", EventParams{{"source", PayloadText(payload)}});
}

std::string InternalEventManager::GetLTVThresholdEventName(int index) {
    // Index 0 gives 50 percent, 1 gives 40, and so on to 4, which gives 10. Any other index gives
    // an empty name.
    return index >= 0 && index <= 4 ? fmt::format("AdLTV_OneDay_Top{}Percent", 50 - index * 10) : "";
}

void AdProfileManager::Init() {
    if (_isInitComplete) return;
    _isInitComplete = true;
    // The stored counts come before the listener, so the first show is added to them and the save
    // that follows does not overwrite them with a fresh count.
    Load();
    ThirdEvent::inst()->AddListener(TET_ADNET_AD_SHOW, {this, &AdProfileManager::OnAdNetworkAdShowEvent});
}

void AdProfileManager::Load() {
    if (!Prefs::HasKey(InternalPrefsDef::AD_PROFILE_INFO)) return;
    try {
        const Json stored = Json::Parse(Prefs::GetString(InternalPrefsDef::AD_PROFILE_INFO));
        // When parsing or reading throws, nothing has been assigned yet, so the map stays as it
        // was, which is empty on the call from Init.
        _dicAdProfileInfo = FromJson<decltype(_dicAdProfileInfo)>(stored, {.strict = false});
    } catch (const std::exception& error) {
        Log::Warning("The stored ad counts cannot be read and start again: {}", error.what());
    }
}

void AdProfileManager::Save() const {
    Prefs::SetString(InternalPrefsDef::AD_PROFILE_INFO, ToJson(_dicAdProfileInfo).Dump());
}

int AdProfileManager::GetAdShowCnt(int adType) const {
    // Looks up with find, because the index operator would add an entry for an ad type that was
    // never shown.
    const auto found = _dicAdProfileInfo.find(std::to_string(adType));
    return found != _dicAdProfileInfo.end() ? found->second.adShowCnt : 0;
}

void AdProfileManager::OnAdNetworkAdShowEvent(const std::any& payload) {
    // The payload must hold exactly an int. With any other type the cast gives null and the show
    // is not counted.
    const int* adType = std::any_cast<int>(&payload);
    if (!adType) return;
    int& count = _dicAdProfileInfo[std::to_string(*adType)].adShowCnt;
    // A type seen for the first time starts at 0. The count stops at the greatest int, as going
    // past it would be undefined.
    if (count < std::numeric_limits<int>::max()) ++count;
    Save();
    CheckSendAdShowEvent();
}

void AdProfileManager::CheckSendAdShowEvent() const {
    for (const AdShowSendEventParam& milestone : _lstSendEventParam) {
        const auto found = _dicAdProfileInfo.find(std::to_string(milestone.adType));
        if (found != _dicAdProfileInfo.end() && found->second.adShowCnt == milestone.checkAdCnt) {
            SendAdShowEvent(milestone.eventName);
        }
    }
}

void AdProfileManager::SendAdShowEvent(const std::string& name) {
    ThirdSDK::inst()->SendSocialAnalyticsEvent("fb_" + name);
    ThirdSDK::inst()->SendAttributionAnalyticsEvent("sgl_" + name);
    ThirdSDK::inst()->SendAnalyticsEventUnfiltered(name);
}

}  // namespace quindle
