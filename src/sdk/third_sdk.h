// The game's only road to outside services. Game code calls this facade and listens to its events; it never talks to
// an adapter. Main thread only.
#pragma once

#include <memory>

#include "foundation/base/singleton.h"
#include "sdk/internal_time_util.h"
#include "sdk/outside_services.h"
#include "sdk/remote_config_wrapper.h"
#include "sdk/third_event.h"

namespace quindle {

class IZenkAuth;
class IZenkCloudDatabase;
class IZenkCloudStorage;
class IZenkDocumentStore;

class ThirdSDK : public SingletonBase<ThirdSDK> {
public:
    // Once per run. Leads to TET_CONSENT_INIT_COMPLETE, and later to TET_THIRD_SDK_INIT_COMPLETE.
    void Init(ThirdEventMainThread mainThread, std::function<int()> fetchGameLv, bool banConsent);
    // On every return to the foreground.
    void OnActive();
    void RequestConsent(std::function<void()> settled);
    void AddListener(THIRD_EVENT_TYPE eventType, const ThirdEvent::Listener& listener);
    void RemoveListener(THIRD_EVENT_TYPE eventType, const ThirdEvent::Listener& listener);

    // Analytics, social and attribution events
    void SendAnalyticsEvent(const std::string& name, const OptionalParams& params = {});
    void SendAnalyticsEventUnfiltered(const std::string& name, const OptionalParams& params = {});
    void SetIgnoreEvent(const std::string& commaSeparatedNames);
    void SetUserProperty(const std::string& name, const std::string& value);
    void GetAnalyticsInstanceId();
    bool IsAnalyticsAvailable() const;
    void SendSocialAnalyticsEvent(const std::string& name, const OptionalParams& params = {});
    void SendSocialAnalyticsValueEvent(const std::string& name, const OptionalParams& params, float valueToSum);
    void Share(const std::string& url, const std::string& title, const std::string& description,
               const std::string& photoUrl);
    void Invite(const std::string& message);
    void SetAttributionConfig(const std::string& apiKey, const std::string& apiSecret);
    void SendAttributionAnalyticsEvent(const std::string& name, const OptionalParams& params = {});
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
    void SetRemoteConfig(const EventParams& defaults) { GetRemoteConfigInterface()->SetDefault(defaults); }
    bool HasRemoteConfig(const std::string& key) const { return GetRemoteConfigInterface()->Contains(key); }
    template <class T>
    T GetRemoteConfigValue(const std::string& key) const {
        return GetRemoteConfigInterface()->GetValue<T>(key);
    }

    // The store. Starting it leads to TET_IAP_INIT_COMPLETE; each purchase to TET_IAP_PURCHASE_OK or _FAILED.
    void InitIap(const std::vector<StoreProduct>& products);
    void DoIapPurchase(const std::string& productId);
    std::string GetIapPrice(const std::string& productId) const { return GetIapPriceDetailInfo(productId).PriceString; }
    PurchasePriceInfo GetIapPriceDetailInfo(const std::string& productId) const;

    // The device and the install
    std::string GetCurCountryCode() const;
    std::string GetCurFixedCountryCode() const;
    std::string GetAdvertisingId() const;
    std::string GetOSVersion() const;
    std::string GetOSBuild() const;
    std::string GetAppVersionCode() const;
    std::string GetAppVersion() const { return Outside().device->AppVersion(); }
    std::string GetPackageId() const { return Outside().device->PackageId(); }
    NetworkReachability GetReachability() const { return Outside().device->Reachability(); }
    void GetAppSetId();
    void GetStoreInstallReferrerInfo();
    void RequestIDFAPermission();
    int GetStandDpi() const { return 160; }
    bool HasBangs() const;
    int GetBangsHeight() const;
    uint32_t utcInstallTime() const;
    bool is1stInstall() const;
    const std::string& installCountry() const;
    uint32_t GetUtcSecond() const { return InternalTimeUtil::UtcSecond(); }

    // Services that no channel of ours provides
    void ScheduleNotification(int id, DateTime when, const std::string& title, const std::string& text);
    void ScheduleNotification(int id, int secondsFromNow, const std::string& title, const std::string& text);
    std::shared_ptr<IZenkAuth> GetAuthInterface() const;
    std::shared_ptr<IZenkCloudStorage> CreateCloudStorageInterface() const;
    std::shared_ptr<IZenkDocumentStore> GetCloudDocumentInterface() const;
    std::shared_ptr<IZenkCloudDatabase> GetCloudDatabaseInterface() const;
};

}  // namespace quindle
