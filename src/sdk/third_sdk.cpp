/*
 * Passes the game's calls to the managers and outside services that do the work, and keeps no
 * state of its own. Plain getters answer at once, while store results come back later as
 * ThirdEvent events through the main-thread hop. Init has to run before anything that sends an
 * event, because it installs that hop and ThirdThread drops actions until then. Listeners go into
 * a table that does not depend on the hop, so they can be added before Init.
 */
#include "sdk/third_sdk.h"

#include "sdk/ad_bookkeeping.h"
#include "sdk/analytics_sdk.h"
#include "sdk/attribution_manager.h"
#include "sdk/cloud_services.h"
#include "sdk/common_manager.h"
#include "sdk/device_util.h"
#include "sdk/internal_sdk_manager.h"
#include "sdk/social_sdk.h"

namespace quindle {

using enum THIRD_EVENT_TYPE;

void ThirdSDK::Init(ThirdEventMainThread mainThread, SceneObject* root, calleeVoid2Int fetchGameLv, bool banConsent) {
    // This comes before InitInnerSDK, since an event sent by a starting service would be lost
    // while the hop is empty.
    ThirdThread::inst()->mainThread = std::move(mainThread);
    // The getter goes to two owners and is moved only on the second hand-over; with the two lines
    // swapped, CloudLogManager would be given a moved-from function.
    CloudLogManager::inst()->SetLevelGetter(fetchGameLv);
    AnalyticsSDK::fetchGameLv = std::move(fetchGameLv);
    InitInnerSDK(root, banConsent);
}

void ThirdSDK::InitInnerSDK(SceneObject* root, bool banConsent) {
    InternalSdkManager::inst()->Init(root, banConsent);
}

void ThirdSDK::OnActive() {
    InternalSdkManager::OnActive();
}

void ThirdSDK::RequestConsent(std::function<void()> settled) {
    CommonManager::inst()->RequestConsent(std::move(settled));
}

void ThirdSDK::AddListener(THIRD_EVENT_TYPE eventType, const ThirdEvent::Listener& listener) {
    ThirdEvent::inst()->AddListener(eventType, listener);
}

void ThirdSDK::RemoveListener(THIRD_EVENT_TYPE eventType, const ThirdEvent::Listener& listener) {
    ThirdEvent::inst()->RemoveListener(eventType, listener);
}

void ThirdSDK::SendAnalyticsEvent(const std::string& name, const OptionalParams& params) {
    // CommonManager, which also takes the list from SetIgnoreEvent, decides whether the name is
    // dropped. The social and attribution senders of this class do not make this test.
    if (!CommonManager::inst()->IsIgnoreEvent(name)) SendAnalyticsEventUnfiltered(name, params);
}

void ThirdSDK::SendAnalyticsEventUnfiltered(const std::string& name, const OptionalParams& params) {
    AnalyticsSDK::inst()->SendAnalyticsEvent(name, params);
}

void ThirdSDK::SetIgnoreEvent(const std::string& commaSeparatedNames) {
    CommonManager::inst()->SetIgnoreEvent(commaSeparatedNames);
}

void ThirdSDK::SetUserProperty(const std::string& name, const std::string& value) {
    AnalyticsSDK::inst()->SetUserProperty(name, value);
}

void ThirdSDK::GetAnalyticsInstanceId() {
    AnalyticsSDK::inst()->GetAnalyticsInstanceId();
}

void ThirdSDK::RecordException(const std::string& name, const std::string& reason, const std::string& stackTrace) {
    CrashReportManager::inst()->RecordException(name, reason, stackTrace);
}

bool ThirdSDK::IsAnalyticsAvailable() const {
    return AnalyticsSDK::inst()->analyticsInitComplete();
}

void ThirdSDK::SendSocialAnalyticsEvent(const std::string& name, const OptionalParams& params) {
    // An event without a value is sent as one with a sum of 0, so both forms share one path.
    SendSocialAnalyticsValueEvent(name, params, 0);
}

void ThirdSDK::SendSocialAnalyticsValueEvent(const std::string& name, const OptionalParams& params, float valueToSum) {
    SocialSDK::inst()->SendAnalyticsEventDirect(name, params, valueToSum);
}

void ThirdSDK::Share(const std::string& url, const std::string& title, const std::string& description,
                     const std::string& photoUrl) {
    SocialSDK::Share({url, title, description, photoUrl});
}

void ThirdSDK::Invite(const std::string& message) {
    SocialSDK::Invite(message);
}

void ThirdSDK::SetAttributionConfig(const std::string& apiKey, const std::string& apiSecret) {
    AttributionManager::inst()->SetAttributionConfig(apiKey, apiSecret);
}

void ThirdSDK::SendAttributionAnalyticsEvent(const std::string& name, const OptionalParams& params) {
    AttributionManager::inst()->SendAnalyticsEvent(name, params);
}

// The event name is not passed on: two calls with different names and the same dollars reach
// AttributionManager as the same call.
void ThirdSDK::SendAttributionAdRevenueEvent(const std::string&, double dollars) {
    AttributionManager::inst()->SendAdRevenueEvent(dollars);
}

void ThirdSDK::SendAttributionPurchaseRevenueEvent(const std::string& currency, double amount) {
    AttributionManager::inst()->SendPurchaseRevenueEvent(currency, amount);
}

int ThirdSDK::GetAdShowCnt(int adType) const {
    return AdProfileManager::inst()->GetAdShowCnt(adType);
}

double ThirdSDK::GetTotalAccumulatePaid() const {
    return InternalEventManager::inst()->totalAccumulatePaid();
}

void ThirdSDK::AddAdShowSentEventParam(int adType, int showCnt, const std::string& eventName) {
    AdProfileManager::inst()->AddAdShowSentEventParam({adType, showCnt, eventName});
}

void ThirdSDK::AddAdPaidSentEventParam(float dollars, uint32_t secondsAfterInstall, const std::string& eventName) {
    InternalEventManager::inst()->AddAdPaidSentEventParam({dollars, secondsAfterInstall, eventName});
}

void ThirdSDK::SetAdsLTVThresholdVal(const std::string& value) {
    InternalEventManager::inst()->SetAdsLTVThresholdVal(value);
}

void ThirdSDK::InitIap(const std::vector<StoreProduct>& products) {
    // The callback captures nothing and may come on the store's own thread, since SendEvent makes
    // the hop. Events are not kept for late listeners, so add one before the delivery runs.
    Outside().store->Start(products, [] { ThirdEvent::inst()->SendEvent(TET_IAP_INIT_COMPLETE); });
}

void ThirdSDK::DoIapPurchase(const std::string& productId) {
    // The two outcomes carry different payload types, PurchaseData and int. A listener must cast
    // to the exact type; PayloadText on a failure code gives "".
    Outside().store->Purchase(
        productId, [](PurchaseData data) { ThirdEvent::inst()->SendEvent(TET_IAP_PURCHASE_OK, std::move(data)); },
        [](int code) { ThirdEvent::inst()->SendEvent(TET_IAP_PURCHASE_FAILED, code); });
}

PurchasePriceInfo ThirdSDK::GetIapPriceDetailInfo(const std::string& productId) const {
    return Outside().store->GetPrice(productId);
}

std::string ThirdSDK::GetCurCountryCode() const {
    return LocalUtil::CurCountryCode();
}

std::string ThirdSDK::GetCurFixedCountryCode() const {
    return LocalUtil::CurFixedCountryCode();
}

std::string ThirdSDK::GetAdvertisingId() const {
    return LocalUtil::GetAdvertisingId();
}

std::string ThirdSDK::GetOSVersion() const {
    return LocalUtil::GetOSVersion();
}

std::string ThirdSDK::GetOSBuild() const {
    return LocalUtil::GetOSBuild();
}

std::string ThirdSDK::GetAppVersionCode() const {
    return LocalUtil::GetAppVersionCode();
}

void ThirdSDK::GetAppSetId() {
    CommonManager::GetAppSetId();
}

void ThirdSDK::GetStoreInstallReferrerInfo() {
    CommonManager::GetStoreInstallReferrerInfo();
}

void ThirdSDK::RequestIDFAPermission() {
    // No question is asked here: the answer is a bool false, sent as an event so that listeners
    // get it the same way as any other.
    ThirdEvent::inst()->SendEvent(TET_IDFA_PERMISSION_REQ_COMPLETE, false);
}

bool ThirdSDK::HasBangs() const {
    return ThirdScreenAdaptUtil::HasCutoutInScreen();
}

int ThirdSDK::GetBangsHeight() const {
    // One shared height serves for every cutout, and 0 means none, so a layout can add the result
    // without calling HasBangs first.
    return HasBangs() ? ThirdScreenAdaptUtil::BANGS_HEIGHT : 0;
}

uint32_t ThirdSDK::utcInstallTime() const {
    return CommonManager::inst()->utcInstall();
}

bool ThirdSDK::is1stInstall() const {
    return CommonManager::inst()->is1stInstall();
}

const std::string& ThirdSDK::installCountry() const {
    return CommonManager::inst()->installCountry();
}

void ThirdSDK::ScheduleNotification(int id, DateTime when, const std::string& title, const std::string& text) {
    LocalNotifyManager::inst()->Schedule({id, when, title, text});
}

void ThirdSDK::ScheduleNotification(int id, int secondsFromNow, const std::string& title, const std::string& text) {
    // The delay is turned into a local moment at the time of the call: 90 seconds asked for at
    // 10:00:00 becomes 10:01:30. The DateTime argument selects the other overload, so this does
    // not call itself.
    ScheduleNotification(id, TimeUtils::LocalNow() + std::chrono::seconds(secondsFromNow), title, text);
}

std::shared_ptr<IZenkAuth> ThirdSDK::GetAuthInterface() const {
    const auto& made = AnalyticsSDK::inst()->auth();
    // The result is never null. A caller holding an AuthNoImp keeps it even if AnalyticsSDK has an
    // auth later, so ask again instead of storing the pointer early.
    return made ? made : std::make_shared<AuthNoImp>();
}

std::shared_ptr<IZenkCloudStorage> ThirdSDK::CreateCloudStorageInterface() const {
    // No service is consulted, and each call makes a separate object.
    return std::make_shared<CloudStorageNoImp>();
}

std::shared_ptr<IZenkDocumentStore> ThirdSDK::GetCloudDocumentInterface() const {
    const auto& made = AnalyticsSDK::inst()->documentStore();
    // Nothing is cached for the fallback: two calls without a store return two different objects,
    // so do not compare the pointers.
    return made ? made : std::make_shared<DocumentStoreNoImp>();
}

std::shared_ptr<IZenkCloudDatabase> ThirdSDK::GetCloudDatabaseInterface() const {
    const auto& made = AnalyticsSDK::inst()->database();
    return made ? made : std::make_shared<CloudDatabaseNoImp>();
}

}  // namespace quindle
