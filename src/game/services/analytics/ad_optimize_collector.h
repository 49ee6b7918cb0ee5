// Milestones that ad campaigns are optimised for: levels reached, interstitials seen, rides opened and what the first
// day's ads earned.
#pragma once

#include <string>

namespace quindle {

class AdOptimizeCollector {
public:
    // `gameKind` is 1 for the bus run and 2 for the park.
    static void OnGameEnd(int lv, int gameKind);
    static void OnItstClose();
    static void OnRidesUnlock(int slotId);
    static void OnPurchase(const std::string& productId, double price, bool isRestore);
    static void OnAdAccumulatePaidChange();
};

// Looks at the ad revenue every two seconds.
class AdAnalysticsUtil {
public:
    static void Init();
    static void OnTicketCheck() { AdOptimizeCollector::OnAdAccumulatePaidChange(); }
};

}  // namespace quindle
