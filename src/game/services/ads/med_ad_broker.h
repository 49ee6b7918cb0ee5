// The primary ad network as the mediation sees it: its start, and the units that wrap its ad objects.
#pragma once

#include <memory>

#include "game/services/ads/ad_unit.h"
#include "sdk/event_params.h"

namespace quindle {

class MedAdBroker {
public:
    // Leads to TET_ADNET_INIT_COMPLETE and TET_AD_INIT_COMPLETE.
    static void InitMob(const AdCfg& cfg);
    static bool hasStarted() { return _hasStarted; }
    // Null for a type that the network does not serve.
    static std::unique_ptr<ADUnitBase> GenUnit(const AdUnitRawData& record);

private:
    static inline bool _hasStarted = false;
};

// The slot of a native ad. The network fills none, so the broker never builds one: a load is only reported, and there
// is no wrapper to lay out.
class MedNativeView : public ADUnitBase {
public:
    using ADUnitBase::ADUnitBase;
};

// Tells a second network what the first one paid.
class AdNetworkSDKHelper {
public:
    static void SetAdRevenue(const EventParams& revenue);
};

}  // namespace quindle
