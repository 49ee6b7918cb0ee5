// What the saved models tell, and ask of, the layers above them. game/park/state_reports.cpp connects these to the
// analytics, the ads and the shop; unconnected, they do nothing.
#pragma once

#include <string>

#include "engine/core/delegate.h"

namespace quindle {

struct StateHooks {
    static inline Delegate<void(int numSlot, int unlockType)> slotUnlocked;
    static inline Delegate<void(int vehicleId)> vehicleUnlocked;
    static inline Delegate<void(int starLv)> starLevelChanged;
    static inline Delegate<void(int cnt, int useType, int param2, const std::string& adSceneName)> gemsUsed;
    static inline Delegate<void(int cost, int earn, float seconds, int from)> parkVisitEnded;
    static inline Delegate<void(int adType)> firstAdLoaded;

    static inline Callback<bool()> isStartInterstitialReady;
    static inline Callback<bool()> isProfitVideoReady;
    static inline Callback<bool()> ownsNoAds;
    static inline Callback<int()> valuableTouristCount;
};

}  // namespace quindle
