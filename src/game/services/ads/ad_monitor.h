// The mediation's memory of shows: the cooldowns of groups, and counters for inspection.
#pragma once

#include <map>

#include "game/services/ads/ad_cfg.h"

namespace quindle {

class AdMonitor {
public:
    struct ShowCounters {
        int showing = 0;
        int total = 0;
        double lastOpenTime = 0;
        double lastCloseTime = 0;
    };

    // All groups with the same cooldown share one clock. Below 1 there is no cooldown.
    static void OnGroupInit(int cooldown);
    static void OnGroupShow(int cooldown);
    static void OnGroupClose(int cooldown) { OnGroupShow(cooldown); }
    static bool InGlobalGroupShowCD(int cooldown);

    static void OnUnitShow(AD_TYPE type);
    static void OnUnitClose(AD_TYPE type, bool rewarded);

    static ShowCounters videos, interstitials;
    static inline int nativesShown = 0;
    static inline int videosRewarded = 0;

private:
    static ShowCounters* CountersOf(AD_TYPE type);

    static inline std::map<int, double> _lastUseByCooldown;
};

}  // namespace quindle
