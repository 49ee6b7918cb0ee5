// Connects the saved models' hooks to the analytics, the ads, the shop and the rides.
#include "game/park/bus_park_manager.h"
#include "game/park/rides/rides.h"
#include "game/park/rides/rides_manager.h"
#include "game/services/ads/ad_scene_name.h"
#include "game/services/ads/ad_trader.h"
#include "game/services/analytics/ad_optimize_collector.h"
#include "game/services/analytics/analystics_util.h"
#include "game/services/analytics/game_operation_evt_collector.h"
#include "game/services/shop/iap_center.h"
#include "game/state/bus_model.h"
#include "game/state/bus_park_global.h"
#include "game/state/bus_park_model.h"
#include "game/state/state_hooks.h"

namespace quindle {
namespace {

// In seconds, so one hour.
constexpr float kLongestReportedVisit = 3600;

void ReportSlot(int numSlot, int unlockType) {
    AnalysticsUtil::CollectSlotUnlock(numSlot);
    AdOptimizeCollector::OnRidesUnlock(numSlot);
    GameOperationEvtCollector::CollectUnlockSlot(numSlot, unlockType);
}

void ReportGems(int cnt, int useType, int param2, const std::string& adSceneName) {
    GameOperationEvtCollector::CollectUseGem(cnt, useType, param2, adSceneName);
    // One gem left already counts as lacking, two do not. Players who still see ads are left out,
    // whatever their balance.
    if (IAPCenter::inst()->isNoAd() && BusParkModel::inst()->gem() <= 1) {
        AnalysticsUtil::CollectEventOneTime("lack_gem", [] { AnalysticsUtil::CollectCharLackGem(); });
    }
}

void ReportVisit(int cost, int earn, float seconds, int from) {
    // A visit of 5000 seconds is reported as 3600 in this event; the one below receives the length
    // as it was.
    AnalysticsUtil::CollectIdleEnd(cost, earn, std::min(seconds, kLongestReportedVisit), from);
    // The level is sent one lower than the game counts it, so level 3 goes out as 2.
    AnalysticsUtil::CollectMixGameEnd(BusParkGlobal::gameLv() - 1, seconds, true, true);
}

BigInt TicketPriceIfOpen(RidesId id) {
    // The price is zero when there is no rides manager, no such ride, or a ride whose object is
    // inactive, so callers need not tell these cases apart.
    const Rides* ride = RidesManager::inst() ? RidesManager::inst()->GetRides(id) : nullptr;
    return ride && ride->object()->IsActive() ? ride->ticketPrice() : BigInt();
}

// Events are added as listeners, while questions such as ownsNoAds are assigned, so assigning one
// again would replace the answer given here.
void Connect() {
    BusModel::openRideTicketPrice = TicketPriceIfOpen;
    StateHooks::slotUnlocked.Add(ReportSlot);
    StateHooks::gemsUsed.Add(ReportGems);
    StateHooks::parkVisitEnded.Add(ReportVisit);
    StateHooks::vehicleUnlocked.Add([](int id) { AnalysticsUtil::CollectUnlockVehicle(id); });
    StateHooks::starLevelChanged.Add([](int level) { AnalysticsUtil::CollectStarLevelUp(level); });
    StateHooks::firstAdLoaded.Add([](int adType) { AnalysticsUtil::CollectFirstADLoaded(adType); });

    // The service is looked up inside the function at each call, not now, so it need not exist yet
    // when the connections are made at startup. The same holds for the questions below.
    StateHooks::isStartInterstitialReady = [] {
        return ADTrader::inst()->IsAvaiable(AdSceneName::SCN_INSERT_GAME_START);
    };
    StateHooks::isProfitVideoReady = [] { return ADTrader::inst()->IsAvaiable(AdSceneName::SCN_VIDEO_PROFIT); };
    StateHooks::ownsNoAds = [] { return IAPCenter::inst()->isNoAd(); };
    // Outside the park there may be no manager, and the count is then 0.
    StateHooks::valuableTouristCount = [] {
        return BusParkManager::inst() ? BusParkManager::inst()->cntValuableTourist() : 0;
    };
}

AT_STARTUP(Connect());

}  // namespace
}  // namespace quindle
