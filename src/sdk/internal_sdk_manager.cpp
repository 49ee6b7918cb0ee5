/*
 * Drives start-up through actions queued on ThirdThread and events sent by ThirdEvent. Init leads,
 * with or without the consent request, to InitThirdSdk, which subscribes to the adapters' answers
 * and queues their set-up. Consent and analytics each set a flag, and the ready event waits for
 * both. Apart from that, the deep link and the install referrer can each give an organic signal,
 * and the second signal starts attribution.
 */
#include "sdk/internal_sdk_manager.h"

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "foundation/saved/prefs_def.h"
#include "sdk/ad_bookkeeping.h"
#include "sdk/analytics_sdk.h"
#include "sdk/attribution_manager.h"
#include "sdk/common_manager.h"
#include "sdk/social_sdk.h"
#include "sdk/third_sdk.h"

namespace quindle {
namespace {

using enum THIRD_EVENT_TYPE;

void Post(std::function<void()> action) {
    ThirdThread::inst()->MainThreadRun(std::move(action));
}

// A stored referrer that does not parse counts as absent, so it is asked for again.
std::optional<StringMap> StoredReferrer() {
    if (!Prefs::HasKey(InternalPrefsDef::INSTALL_REFERRER)) return std::nullopt;
    try {
        return FromJson<StringMap>(Json::Parse(Prefs::GetString(InternalPrefsDef::INSTALL_REFERRER)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

void InternalSdkManager::Init(SceneObject* root, bool banConsent) {
    _rootObj = root;
    if (banConsent) {
        // Consent is marked before the adapters here and after them in OnConsentInitCompleteEvent.
        // In both cases the ready event still waits for analytics.
        ProcessImitateConsent();
        InitThirdSdk();
    } else {
        ThirdSDK::inst()->RequestConsent([this] { OnConsentInitCompleteEvent(); });
    }
}

void InternalSdkManager::OnActive() {
    SocialSDK::inst()->OnActive();
}

void InternalSdkManager::OnLogCallback(std::string_view message, std::string_view stackTrace, Log::Level level) {
    // Lower levels are dropped, so the warning about an unreadable referrer does not become a
    // crash report.
    if (level == Log::Level::Error)
        ThirdSDK::inst()->RecordException("", std::string(message), std::string(stackTrace));
}

void InternalSdkManager::OnConsentInitCompleteEvent() {
    Post([this] {
        InitThirdSdk();
        ProcessImitateConsent();
    });
}

void InternalSdkManager::ProcessImitateConsent() {
    _isConsentInit = true;
    ThirdEvent::inst()->SendEvent(TET_CONSENT_INIT_COMPLETE);
    CheckThirdInitComplete();
}

// Called after either flag is set, so it does not matter whether consent or analytics settles
// first.
void InternalSdkManager::CheckThirdInitComplete() const {
    if (_isConsentInit && _isAnalyticsInit)
        Post([] { ThirdEvent::inst()->SendEvent(TET_THIRD_SDK_INIT_COMPLETE, true); });
}

// The order of these calls is the order in which the actions are queued: install time and country
// go ahead of the event managers, analytics, social and the referrer.
void InternalSdkManager::InitThirdSdk() {
    InitCommonSdk();
    InitInternalEventSdk();
    InitAnalyticsSdk();
    InitSocialSdk();
    GetStoreInstallInfo();
}

void InternalSdkManager::InitCommonSdk() {
    Post([] {
        CommonManager::inst()->InitInstallUtc();
        CommonManager::inst()->InitInstallCountry();
    });
    // Our log keeps no stack traces.
    Log::AddHook([](Log::Level level, std::string_view line) { OnLogCallback(line, "", level); });
}

void InternalSdkManager::InitInternalEventSdk() {
    Post([] { InternalEventManager::inst()->Init(); });
    Post([] { AdProfileManager::inst()->Init(); });
}

void InternalSdkManager::InitAnalyticsSdk() {
    // Both listeners are added before Init is queued, so an answer that Init gives at once still
    // finds them.
    ThirdEvent::inst()->AddListener(TET_ANALYTICS_INIT_COMPLETE, {this, &InternalSdkManager::OnAnalyticsInitComplete});
    ThirdEvent::inst()->AddListener(TET_ANALYTICS_INIT_FAILURE, {this, &InternalSdkManager::OnAnalyticsInitFail});
    Post([] { AnalyticsSDK::inst()->Init(); });
}

void InternalSdkManager::InitSocialSdk() {
    ThirdEvent::inst()->AddListener(TET_SOCIAL_DEEP_LINK_URL, {this, &InternalSdkManager::OnSocialDeepLinkEvent});
    Post([] { SocialSDK::inst()->Init(); });
}

void InternalSdkManager::InitAttributionSdk() {
    const IAttributionService::Credentials& credentials = Outside().attributionCredentials;
    // Set directly and not queued, so the credentials are in place before Init runs.
    ThirdSDK::inst()->SetAttributionConfig(credentials.key, credentials.secret);
    Post([] { AttributionManager::inst()->Init(); });
}

void InternalSdkManager::OnAnalyticsInitComplete(const std::any&) {
    CheckGetAppSetId();
    _isAnalyticsInit = true;
    CheckThirdInitComplete();
}

void InternalSdkManager::OnAnalyticsInitFail(const std::any&) {
    // A failure settles analytics too, otherwise the ready event would never follow it. Only the
    // app-set id request is left out.
    _isAnalyticsInit = true;
    CheckThirdInitComplete();
}

void InternalSdkManager::CheckGetAppSetId() {
    if (!Prefs::HasKey(InternalPrefsDef::APP_SET_ID)) ThirdSDK::inst()->GetAppSetId();
}

void InternalSdkManager::OnSocialDeepLinkEvent(const std::any& payload) {
    // A link that is not empty gives no signal. The referrer's signal alone then leaves the count
    // at 1, and attribution does not start.
    if (PayloadText(payload).empty()) CountOrganicSignal();
}

void InternalSdkManager::CountOrganicSignal() {
    // The first signal raises the count to 1 and returns. The second makes it 2, which sets it
    // back to 0 and starts attribution.
    if (++_initOtherCnt < NEED_INIT_OTHER_CNT) return;
    _initOtherCnt = 0;
    InitAttributionSdk();
}

void InternalSdkManager::GetStoreInstallInfo() {
    // A readable saved referrer takes the same path as a fresh one, but without a listener or a
    // request to the store.
    if (StoredReferrer()) return Post([this] { OnDelayStoreInstall(); });
    if (Prefs::HasKey(InternalPrefsDef::INSTALL_REFERRER)) {
        Log::Warning("The saved \"{}\" cannot be read and counts as absent", InternalPrefsDef::INSTALL_REFERRER);
    }
    ThirdEvent::inst()->AddListener(TET_STORE_INSTALL_REFERRER,
                                    {this, &InternalSdkManager::OnStoreInstallReferrerEvent});
    Post([] { ThirdSDK::inst()->GetStoreInstallReferrerInfo(); });
}

void InternalSdkManager::OnDelayStoreInstall() {
    // GetStoreInstallInfo has checked that the referrer parses, so value() throws only if the
    // preference changes before this action runs. The handler's cast needs exactly a StringMap in
    // the payload.
    OnStoreInstallReferrerEvent(StoredReferrer().value());
}

void InternalSdkManager::OnStoreInstallReferrerEvent(const std::any& payload) {
    // Any other payload leaves the three fields as they were. If they are still empty, the answer
    // ends as an organic signal.
    if (const auto* answer = std::any_cast<StringMap>(&payload)) {
        // A copy, because operator[] adds an empty text for a missing key. These three keys are
        // therefore present when SaveStoreInstallData reads with at(), which throws on an absent
        // one.
        StringMap referrer = *answer;
        _utmCampaign = referrer["utm_campaign"];
        _utmSource = referrer["utm_source"];
        _utmContent = referrer["utm_content"];
        SaveStoreInstallData(referrer);
    }

    // The campaign is tested before the source, so "fb4a" from the source "zenkora" counts as a
    // social ad user and sends no cross URL.
    if (CheckIsSocialAdUser()) {
        ThirdEvent::inst()->SendEvent(TET_THIRD_MARK_SOCIAL_AD_USER, _utmContent);
    } else if (_utmSource == "zenkora") {
        ThirdEvent::inst()->SendEvent(TET_ZENK_CROSS_URL, _utmCampaign);
    } else {
        CountOrganicSignal();
    }
}

void InternalSdkManager::SaveStoreInstallData(const StringMap& referrer) {
    // The first readable referrer is kept for good, so a replayed one is not written again, while
    // an unreadable one is replaced.
    if (StoredReferrer()) return;
    Json ordered;
    for (const char* key : kReferrerKeys) ordered.Set(key, referrer.at(key));
    Prefs::SetString(InternalPrefsDef::INSTALL_REFERRER, ordered.Dump());
}

bool InternalSdkManager::CheckIsSocialAdUser() const {
    return _utmCampaign == "fb4a" || _utmCampaign == "ig4a";
}

}  // namespace quindle
