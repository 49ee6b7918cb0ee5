// The game's only road to outside services. Game code calls this facade and listens to its events; it never talks to
// an adapter. Main thread only.
#pragma once

#include <memory>

#include "foundation/base/singleton.h"
#include "sdk/channel_adapters.h"
#include "sdk/internal_time_util.h"
#include "sdk/local_notify_manager.h"
#include "sdk/outside_services.h"
#include "sdk/remote_config_wrapper.h"
#include "sdk/third_event.h"

namespace quindle {

// Forward declarations are enough for the shared_ptr return types below. Code that calls methods
// on these objects needs their full definitions.
class IZenkAuth;
class IZenkCloudDatabase;
class IZenkCloudStorage;
class IZenkDocumentStore;

// It has no fields; state lives in the managers and in Outside(). Some methods have empty bodies
// or fixed answers: calling them is allowed, but they run no callback and send no event.
class ThirdSDK : public SingletonBase<ThirdSDK> {
public:
    // Once per run. Leads to TET_CONSENT_INIT_COMPLETE, and later to TET_THIRD_SDK_INIT_COMPLETE. `root` hosts what
    // the services add to the scene; it must outlive the boot scene.
    void Init(ThirdEventMainThread mainThread, SceneObject* root, calleeVoid2Int fetchGameLv, bool banConsent);
    // On every return to the foreground.
    void OnActive();
    void RequestConsent(std::function<void()> settled);
    // However often the same listener is added, it gets one call per event. RemoveListener needs
    // that same listener and event type, and does nothing when the type has no entry.
    void AddListener(THIRD_EVENT_TYPE eventType, const ThirdEvent::Listener& listener);
    void RemoveListener(THIRD_EVENT_TYPE eventType, const ThirdEvent::Listener& listener);

    // Analytics, social and attribution events
    void SendAnalyticsEvent(const std::string& name, const OptionalParams& params = {});
    void SendAnalyticsEventUnfiltered(const std::string& name, const OptionalParams& params = {});
    void SetIgnoreEvent(const std::string& commaSeparatedNames);
    void SetUserProperty(const std::string& name, const std::string& value);
    void GetAnalyticsInstanceId();
    // Reports whether AnalyticsSDK has completed its init. The similarly spelled method below does
    // not ask and stays false even then, so test this one.
    bool IsAnalyticsAvailable() const;
    // The older spelling, kept for callers of other channels; it never says yes.
    bool IsAnalyticsAvaliable() const { return false; }
    void RecordException(const std::string& name, const std::string& reason, const std::string& stackTrace);
    void SetAnalyticsCurrentScreen(const std::string&, const std::string&) {}
    // Start and finish are passed on as they come; this class does not check that they form a pair
    // or name the same level.
    void StartAnalyticsLevel(const std::string& level) { LevelStatsManager::inst()->StartLevel(level); }
    void FinishAnalyticsLevel(const std::string& level) { LevelStatsManager::inst()->FinishLevel(level); }
    void UpdateGameTotalTime(int seconds) { CloudLogManager::inst()->UpdateGameTotalTime(seconds); }
    void SendSocialAnalyticsEvent(const std::string& name, const OptionalParams& params = {});
    void SendSocialAnalyticsValueEvent(const std::string& name, const OptionalParams& params, float valueToSum);
    void Share(const std::string& url, const std::string& title, const std::string& description,
               const std::string& photoUrl);
    void Invite(const std::string& message);
    void SetAttributionConfig(const std::string& apiKey, const std::string& apiSecret);
    void SendAttributionAnalyticsEvent(const std::string& name, const OptionalParams& params = {});
    // Only the dollars are used, whereas the purchase form below passes its currency on with the
    // amount.
    void SendAttributionAdRevenueEvent(const std::string& name, double dollars);
    void SendAttributionPurchaseRevenueEvent(const std::string& currency, double amount);

    // Ad revenue
    int GetAdShowCnt(int adType) const;
    double GetTotalAccumulatePaid() const;
    void AddAdShowSentEventParam(int adType, int showCnt, const std::string& eventName);
    void AddAdPaidSentEventParam(float dollars, uint32_t secondsAfterInstall, const std::string& eventName);
    void SetAdsLTVThresholdVal(const std::string& value);

    // Remote config
    IZenkRemoteConfig* GetRemoteConfigInterface() const { return RemoteConfigWrapper::inst(); }
    // The map is handed over as defaults, so set it before reading values that rely on them.
    void SetRemoteConfig(const EventParams& defaults) { GetRemoteConfigInterface()->SetDefault(defaults); }
    bool HasRemoteConfig(const std::string& key) const { return GetRemoteConfigInterface()->Contains(key); }
    template <class T>
    T GetRemoteConfigValue(const std::string& key) const {
        // T appears only in the return type and cannot be deduced, so callers name it, as in
        // GetRemoteConfigValue<int>(key).
        return GetRemoteConfigInterface()->GetValue<T>(key);
    }
    // The one fetch runs at start-up.
    void FetchRemoteConfig() {}

    // The store. Starting it leads to TET_IAP_INIT_COMPLETE; each purchase to TET_IAP_PURCHASE_OK or _FAILED.
    void InitIap(const std::vector<StoreProduct>& products);
    void DoIapPurchase(const std::string& productId);
    // Looks up the whole price record and keeps just its display text; take GetIapPriceDetailInfo
    // when more than the text is needed.
    std::string GetIapPrice(const std::string& productId) const { return GetIapPriceDetailInfo(productId).PriceString; }
    PurchasePriceInfo GetIapPriceDetailInfo(const std::string& productId) const;

    // The device and the install
    std::string GetCurCountryCode() const;
    std::string GetCurFixedCountryCode() const;
    std::string GetAdvertisingId() const;
    std::string GetOSVersion() const;
    std::string GetOSBuild() const;
    std::string GetAppVersionCode() const;
    // This and the next two getters ask the device service on every call and dereference it
    // directly, so the outside services must be in place first.
    std::string GetAppVersion() const { return Outside().device->AppVersion(); }
    std::string GetPackageId() const { return Outside().device->PackageId(); }
    NetworkReachability GetReachability() const { return Outside().device->Reachability(); }
    void GetAppSetId();
    // Returns nothing, and a failed store request gives no answer at all, so do not let the game
    // wait for TET_STORE_INSTALL_REFERRER.
    void GetStoreInstallReferrerInfo();
    void RequestIDFAPermission();
    // The value is ignored: RequestIDFAPermission reports false whatever was passed here.
    void SetThirdSdkIDFAPermission(bool) {}
    void SetNotchFullScreen() {}
    // The same figure on every device, not a measured density.
    int GetStandDpi() const { return 160; }
    bool HasBangs() const;
    int GetBangsHeight() const;
    uint32_t utcInstallTime() const;
    bool is1stInstall() const;
    const std::string& installCountry() const;
    // This is UTC, while the notification overload that takes a delay counts from local time; do
    // not mix the two.
    uint32_t GetUtcSecond() const { return InternalTimeUtil::UtcSecond(); }

    // Services that no channel of ours provides
    void ScheduleNotification(int id, DateTime when, const std::string& title, const std::string& text);
    void ScheduleNotification(int id, int secondsFromNow, const std::string& title, const std::string& text);
    // The id is the one given to ScheduleNotification, so callers must remember it or use fixed
    // ids.
    void CancelNotification(int id) { LocalNotifyManager::inst()->Cancel(id); }
    void SetNotificationInitParams(bool, bool) {}
    // This and the three getters below return an object in every case, so a non-null pointer does
    // not show that the service exists.
    std::shared_ptr<IZenkAuth> GetAuthInterface() const;
    std::shared_ptr<IZenkCloudStorage> CreateCloudStorageInterface() const;
    std::shared_ptr<IZenkDocumentStore> GetCloudDocumentInterface() const;
    std::shared_ptr<IZenkCloudDatabase> GetCloudDatabaseInterface() const;
    // None of the three logins runs its callback, not even with false. A screen that waits for the
    // answer would wait forever.
    void LoginAnonymous(std::function<void(bool)>) {}
    void LoginWithSocialAccount(std::function<void(bool)>) {}
    void LoginWithStoreAccount(std::function<void(bool)>) {}
    void SignOut() {}
    // The identity getters agree with the empty logins: no name, no id, and HasLoggedin stays
    // false.
    std::string GetUserId() const { return ""; }
    std::string GetDisplayName() const { return ""; }
    bool HasLoggedin() const { return false; }
    void SetDataBaseUrl(const std::string&) {}
    void SaveDataToDatabase(const std::string&, const std::string&) {}
    // No event follows this call, so a listener for TET_ANALYTICS_GET_USER_DATA_FROM_DTTABASE gets
    // nothing from it. Code that needs a database object takes GetCloudDatabaseInterface.
    void GetDataFromDatabase(const std::string&) {}
    void SubscribePushTopic(const std::string& topic) { PushTopicManager::inst()->SubscribePushTopic(topic); }
    void UnsubscribePushTopic(const std::string& topic) { PushTopicManager::inst()->UnsubscribePushTopic(topic); }

    // The settings of the other channels' services, kept by their adapters
    void SetTokenTrackConfig(std::string appToken) { TokenTrackManager::inst()->SetConfig(std::move(appToken)); }
    // The filter is handed the event name and returns true to let the event go out; returning
    // false holds it back.
    void SetConversionTrackConfig(std::string key, std::string appId, CheckSendAnalyticsEventCallback filter) {
        ConversionTrackManager::inst()->SetConfig(std::move(key), std::move(appId), std::move(filter));
    }
    // The two flags are both bool, so swapping them at a call still compiles; attribution comes
    // first, permission second.
    void SetCreativeTrackConfig(std::string appGuid, bool askAttribution, bool trackingPermission) {
        CreativeTrackManager::inst()->SetConfig(std::move(appGuid), askAttribution, trackingPermission);
    }
    void SetDeeplinkTrackConfig(std::string apiKey) { DeeplinkTrackManager::inst()->SetConfig(std::move(apiKey)); }
    void SetCrashReportConfig(std::string appId) { CrashReportManager::inst()->SetConfig(std::move(appId)); }
    // Both strings are taken by value and moved on, so a temporary costs no extra copy. The
    // interval is in seconds.
    void SetCloudLogConfig(std::string userId, std::string version, int sendIntervalSec) {
        CloudLogManager::inst()->SetConfig(std::move(userId), std::move(version), sendIntervalSec);
    }
    void SetMiniGameConfig(std::string appId, std::string appSecret, std::string version) {
        MiniGameSDKManager::inst()->SetConfig(std::move(appId), std::move(appSecret), std::move(version));
    }
    void SetLevelStatsConfig(const std::string& config) { LevelStatsManager::inst()->SetConfig(config); }
    // The publisher's screens and questions
    bool HasAgreedPrivacy() const { return BrightmoorsManager::inst()->HasAgreedPrivacy(); }
    void ShowPrivacy() { BrightmoorsManager::inst()->ShowPrivacy(); }
    void ShowRateUs() { BrightmoorsManager::inst()->ShowRateUs(); }
    void RegisterAsset(const std::string& asset) { BrightmoorsManager::inst()->RegisterAsset(asset); }
    // The mini-game platform
    void NavigateToSidebar() { MiniGameSDKManager::inst()->NavigateToSidebar(); }
    void CheckSidebar() { MiniGameSDKManager::inst()->CheckSidebar(); }
    void CheckShortcut() { MiniGameSDKManager::inst()->CheckShortcut(); }
    void AddShortcut() { MiniGameSDKManager::inst()->AddShortcut(); }
    // This class does not track whether a recording is running: start, stop and share reach
    // MiniGameSDKManager in whatever order the game calls them.
    void StartRecord() { MiniGameSDKManager::inst()->StartRecord(); }
    void StopRecord() { MiniGameSDKManager::inst()->StopRecord(); }
    void ShareRecord() { MiniGameSDKManager::inst()->ShareRecord(); }

private:
    // The last step of Init, private because the services it starts need the main-thread hop to be
    // set already.
    void InitInnerSDK(SceneObject* root, bool banConsent);
};

}  // namespace quindle
