/*
 * Keeps the time of last use for each cooldown length and counts shows by ad type. ADGroup reports
 * both the show and the close of a group, and both write the same entry, so a cooldown ends up
 * running from the close. Times come from ADUtil::realTimeSec, the mediation's own clock.
 */
#include "game/services/ads/ad_monitor.h"

#include "game/services/ads/ad_util.h"

namespace quindle {

AdMonitor::ShowCounters AdMonitor::videos, AdMonitor::interstitials;

void AdMonitor::OnGroupInit(int cooldown) {
    // As if shown one cooldown after launch, so the first show waits for two.
    if (cooldown >= 1) _lastUseByCooldown[cooldown] = cooldown;
}

void AdMonitor::OnGroupShow(int cooldown) {
    if (cooldown >= 1) _lastUseByCooldown[cooldown] = ADUtil::realTimeSec;
}

bool AdMonitor::InGlobalGroupShowCD(int cooldown) {
    if (cooldown < 1) return false;
    const auto found = _lastUseByCooldown.find(cooldown);
    // With a cooldown of 30 and the starting mark of 30, 59 s gives 29 and is still blocked, while
    // 60 s gives 30 and is free. A length that was never registered counts from zero.
    return ADUtil::realTimeSec - (found != _lastUseByCooldown.end() ? found->second : 0) < cooldown;
}

void AdMonitor::OnUnitShow(AD_TYPE type) {
    if (type == AD_TYPE::NATIVE) ++nativesShown;
    if (ShowCounters* counters = CountersOf(type)) {
        ++counters->showing;
        ++counters->total;
        counters->lastOpenTime = ADUtil::realTimeSec;
    }
}

void AdMonitor::OnUnitClose(AD_TYPE type, bool rewarded) {
    if (type == AD_TYPE::VIDEO && rewarded) ++videosRewarded;
    if (ShowCounters* counters = CountersOf(type)) {
        --counters->showing;
        counters->lastCloseTime = ADUtil::realTimeSec;
    }
}

// Null for banners and plain natives, which have no such counters, so callers must test the
// result.
AdMonitor::ShowCounters* AdMonitor::CountersOf(AD_TYPE type) {
    if (type == AD_TYPE::VIDEO) return &videos;
    return type == AD_TYPE::INTERSTITIAL || type == AD_TYPE::NATIVE_INTERSTITIAL ? &interstitials : nullptr;
}

}  // namespace quindle
