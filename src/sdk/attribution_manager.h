// The adapter of the attribution service. It starts only for installs that nobody else claims; until then, and in
// every other run, what it is given waits in its cache.
#pragma once

#include "foundation/base/singleton.h"
#include "sdk/event_cache.h"

namespace quindle {
// The inner side of the bridge: game code reaches it only through ThirdSDK.
inline namespace ThirdInnerSdk {

class AttributionManager : public SingletonBase<AttributionManager> {
public:
    void SetAttributionConfig(const std::string& apiKey, const std::string& apiSecret);
    // Refuses to start without both credentials.
    void Init();

    void SendAnalyticsEvent(const std::string& name, const OptionalParams& params);
    void SendAdRevenueEvent(double dollars);
    void SendPurchaseRevenueEvent(const std::string& currency, double amount);

private:
    void OnProcessTickerSendCache(const InternalAnalysticsEvtPair& entry);

    bool _hasInitComplete = false;
    std::string _apiKey, _apiSecret;
    InternalAnalysticsCacher _eventCache;
};

}  // namespace ThirdInnerSdk
}  // namespace quindle
