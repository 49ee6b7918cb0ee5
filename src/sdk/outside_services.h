// What the bridge needs of each outside service. A platform installs one implementation of each at start-up (on the
// desktop, the stand-ins of sdk/offline). Unless a comment says otherwise, an answer may arrive on any thread, and a
// call may throw.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/ad_network.h"
#include "sdk/event_params.h"

namespace quindle {

using StringMap = std::map<std::string, std::string>;
// Why a request failed, or nothing when it went well.
using ServiceError = std::optional<std::string>;

class IConsentService {
public:
    using Answer = std::function<void(ServiceError)>;

    virtual ~IConsentService() = default;
    virtual void UpdateConsentInfo(bool underAgeOfConsent, Answer answer) = 0;
    // Answers when the form is dismissed, or at once when none is needed.
    virtual void ShowFormIfRequired(Answer answer) = 0;
};

class IAnalyticsService {
public:
    // Thrown by LogEvent while the service has not started.
    struct NotInitialised : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    virtual ~IAnalyticsService() = default;
    virtual void CheckDependencies(std::function<void(bool available)> answer) = 0;
    virtual void EnableCollection() = 0;
    virtual void EnableCrashReports(bool uncaughtIsFatal) = 0;
    // Values are 64-bit integers, doubles and strings only.
    virtual void LogEvent(const std::string& name, const OptionalParams& params) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void GetInstanceId(std::function<void(std::optional<std::string>)> answer) = 0;
};

class IRemoteConfigService {
public:
    enum class FetchStatus { Success, Throttled, Failed, Pending };
    struct FetchInfo {
        FetchStatus status = FetchStatus::Pending;
        int64_t throttledUntilUtc = 0;
    };

    virtual ~IRemoteConfigService() = default;
    virtual void SetDefaults(const EventParams& defaults) = 0;
    virtual void Fetch(std::chrono::seconds cacheExpiry, std::function<void(bool completed)> answer) = 0;
    virtual FetchInfo LastFetch() const = 0;
    virtual void Activate() = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    // Every remote value is a text; the reader decides what it means.
    virtual std::string GetText(const std::string& key) const = 0;
};

class ISocialService {
public:
    struct Result {
        std::string error;
        bool cancelled = false;
        std::string raw;
    };
    struct Link {
        std::string url, title, description, photoUrl;
    };
    using Answer = std::function<void(Result)>;

    virtual ~ISocialService() = default;
    virtual bool IsInitialised() const = 0;
    virtual void Initialise(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
    virtual void FetchDeferredLink(std::function<void(std::string url)> answer) = 0;
    // Values are strings only.
    virtual void LogAppEvent(const std::string& name, float valueToSum, const OptionalParams& params) = 0;
    virtual void ShareLink(const Link& link, Answer answer) = 0;
    virtual void SendAppRequest(const std::string& message, Answer answer) = 0;
    virtual void LogIn(const std::vector<std::string>& permissions, std::function<void()> done) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogOut() = 0;
};

class IAttributionService {
public:
    struct Credentials {
        std::string key, secret;
    };

    virtual ~IAttributionService() = default;
    virtual void Initialise(const Credentials& credentials, std::chrono::seconds sessionTimeout) = 0;
    virtual void SendEvent(const std::string& name, const OptionalParams& params) = 0;
    virtual void SendAdRevenue(const std::string& platform, const std::string& currency, double amount) = 0;
    virtual void SendCustomRevenue(const std::string& name, const std::string& currency, double amount) = 0;
};

// Hears the campaign values of the store's referrer text, by their keys; a value that the store lacks is absent.
class IInstallReferrerEvents {
public:
    virtual ~IInstallReferrerEvents() = default;
    virtual void OnInstallReferrerEventsFinished(const StringMap& data) = 0;
};

// Tells where the install came from. Answers once, or never when the store cannot say.
class IReferrerService {
public:
    virtual ~IReferrerService() = default;
    virtual void GetReferrer(std::shared_ptr<IInstallReferrerEvents> listener) = 0;
};

// Hears the app-set id: the same for all the maker's apps on one device.
class IGetAppSetIdCallback {
public:
    virtual ~IGetAppSetIdCallback() = default;
    virtual void OnGetAppSetIdFinished(const std::string& id) = 0;
};

enum class ManufacturerType { NONE, HUAWEI, XIAOMI, OPPO, VIVO, SAMSUNG, APPLE };
enum class NetworkReachability { None, CarrierData, LocalNetwork };

class IDeviceService {
public:
    virtual ~IDeviceService() = default;
    virtual std::string CountryCode() = 0;
    virtual std::string AdvertisingId() = 0;
    virtual std::string OSVersion() = 0;
    virtual std::string OSBuild() = 0;
    virtual std::string Model() = 0;
    virtual std::string PackageId() = 0;
    virtual std::string AppVersion() = 0;
    virtual int AppVersionCode() = 0;
    virtual NetworkReachability Reachability() = 0;
    virtual void GetAppSetId(std::shared_ptr<IGetAppSetIdCallback> listener) = 0;
    // `NONE` asks in the way that every maker supports.
    virtual bool HasNotch(ManufacturerType maker) = 0;
    virtual int NotchSize(ManufacturerType maker) = 0;
    virtual void DrawUnderNotch() = 0;
};

// The payload of a successful purchase.
struct PurchaseData {
    std::string productId;
    std::string orderId;
    bool isAppleRestore = false;
};

// An empty `PriceString` means that the store does not know the price.
struct PurchasePriceInfo {
    double Price = 0;
    std::string CurrencyCode;
    std::string PriceString;
};

struct StoreProduct {
    std::string id;
    std::string title;
    double listPriceDollar = 0;
};

class IStoreService {
public:
    virtual ~IStoreService() = default;
    virtual void Start(const std::vector<StoreProduct>& products, std::function<void()> ready) = 0;
    virtual PurchasePriceInfo GetPrice(const std::string& productId) const = 0;
    // Calls exactly one of the two, once.
    virtual void Purchase(const std::string& productId, std::function<void(PurchaseData)> succeeded,
                          std::function<void(int code)> failed) = 0;
};

// Answers on the main thread.
class IReviewService {
public:
    virtual ~IReviewService() = default;
    // Answers with a token for LaunchReview, or with nothing when the flow cannot run.
    virtual void RequestReview(std::function<void(std::optional<std::string> token)> answer) = 0;
    virtual void LaunchReview(const std::string& token, std::function<void(ServiceError)> answer) = 0;
};

struct OutsideServices {
    std::shared_ptr<IConsentService> consent;
    std::shared_ptr<IAnalyticsService> analytics;
    std::shared_ptr<IRemoteConfigService> remoteConfig;
    std::shared_ptr<ISocialService> social;
    std::shared_ptr<IAttributionService> attribution;
    std::shared_ptr<IReferrerService> referrer;
    std::shared_ptr<IDeviceService> device;
    std::shared_ptr<IStoreService> store;
    std::shared_ptr<IReviewService> review;
    std::shared_ptr<IAdNetwork> adNetwork;
    std::shared_ptr<IAdRevenueReceiver> adRevenue;
    IAttributionService::Credentials attributionCredentials;
};

// The installed services. A platform or a test replaces members before the bridge starts; until then they are the
// offline stand-ins.
OutsideServices& Outside();

}  // namespace quindle
