// What the mediation needs of an ad network. Its events are raised on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quindle {

// Who filled a loaded ad.
struct AdResponseInfo {
    struct Adapter {
        std::string error;
        std::string sourceName, sourceId, instanceName, instanceId;
    };
    std::optional<Adapter> loadedAdapter;
    std::map<std::string, std::string> extras;
};

// An ad object. Destroying it takes it off the screen and ends its events.
class INetworkAd {
public:
    virtual ~INetworkAd() = default;
    virtual std::optional<AdResponseInfo> ResponseInfo() const = 0;

    // `precision` is 0 when the value is unknown; `micros` are millionths of a dollar.
    std::function<void(int precision, int64_t micros)> onPaid;
};

class IFullScreenAd : public INetworkAd {
public:
    virtual bool CanShow() const = 0;
    virtual void Show() = 0;

    // Rewarded videos only, and always before `onClosed`.
    std::function<void()> onEarned;
    std::function<void()> onClosed;
    std::function<void(const std::string& message)> onShowFailed;
};

// A full-width banner at the bottom of the screen, which shows itself as soon as it has loaded.
class IBannerAd : public INetworkAd {
public:
    virtual void Load() = 0;
    virtual void SetVisible(bool visible) = 0;

    std::function<void()> onLoaded;
    std::function<void(const std::string& message)> onLoadFailed;
};

class IAdNetwork {
public:
    // Gets the ad, or none and the reason.
    using LoadAnswer = std::function<void(std::shared_ptr<IFullScreenAd> ad, const std::string& error)>;

    virtual ~IAdNetwork() = default;
    virtual void SetTestDevices(const std::vector<std::string>& ids) = 0;
    virtual void Initialise(std::function<void()> done) = 0;
    virtual void LoadInterstitial(const std::string& unitId, LoadAnswer answer) = 0;
    virtual void LoadRewarded(const std::string& unitId, LoadAnswer answer) = 0;
    virtual std::shared_ptr<IBannerAd> CreateBanner(const std::string& unitId) = 0;
};

// A second ad network, which is told what each ad of the first one paid.
class IAdRevenueReceiver {
public:
    virtual ~IAdRevenueReceiver() = default;
    virtual void setAdRevenue(const std::string& json) = 0;
};

// The main network's short name in ad and revenue reports.
inline constexpr const char* kAdNetworkName = "house";

}  // namespace quindle
