// The game's analytics catalogue: one operation per event, which builds its parameters and hands them to a sink of the
// bridge. "Stage" is the current level less one. Parameter names are reused across events on purpose: the analytics
// service allows only so many. Main thread only.
#pragma once

#include <array>
#include <functional>
#include <set>
#include <string>

#include "engine/core/delegate.h"
#include "foundation/base/big_int.h"
#include "sdk/event_params.h"

namespace quindle {

enum class GameOpEvt;
struct AdReport;
enum class AnalyticsSink { Analytics, Social, Attribution };

class AnalysticsUtil {
public:
    using calleeCollectEvent = std::function<void(const std::string& name, const EventParams& params)>;

    // Events collected before this wait in AnalysticsCacher.
    static void Init();

    static void CollectEventNoParam(const std::string& name, AnalyticsSink sink = AnalyticsSink::Analytics);
    static void CollectEventWithParam(const std::string& name, const EventParams& params,
                                      AnalyticsSink sink = AnalyticsSink::Analytics);
    // Dropped before Init.
    static void CollectEventNoCache(const std::string& name, const EventParams& params, AnalyticsSink sink);
    // Runs the action only the first time in this run that it is given the name.
    static void CollectEventOneTime(const std::string& name, const std::function<void()>& action);

    // Start-up
    static void CollectConsentInit(float time);
    static void CollectThirdInit(float time, float consentTime);
    static void CollectCharLogin(float initTime);
    static void CollectABLoadError(const std::string& path);
    static void CollectSocialDeepLink(const std::string& link);
    static void CollectDeeplinkTrackDeepLink(const std::string& adNetwork, const std::string& campaignName, int tryCnt);

    // The bus run and park visits
    static void CollectMixGameStart(int lv, bool isIdle);
    static void CollectMixGameEnd(int lv, float duration, bool passed, bool isIdle);
    static void CollectIdleEnd(int cost, int earn, float duration, int from);
    static void CollectBusCrash(int level, int stage);
    static void CollectBusGone(int /*level*/, int /*indexInLevel*/, float /*ratio*/) {}
    static void CollectBuyCar(int busIdx, int uiType);

    // The park
    static void CollectGuideStart(int guideId);
    static void CollectGuideEnd(int guideId);
    static void CollectQuestStart(int questId);
    static void CollectQuestEnd(int questId);
    static void CollectSlotUnlock(int slotId);
    static void CollectUnlockVehicle(int id);
    static void CollectStarLevelUp(int starLv);
    static void CollectCompassClick();
    static void CollectParkFire(int mark, int rideId, float duration);
    static void CollectRidesUpgrade(int mark, int rideId, int lv);
    static void CollectOpenRideUpWindow(const BigInt& money, int upLv, int seatCnt, const BigInt& upCost,
                                        const BigInt& seatCost);
    static void CollectCloseRideUpWindow(const BigInt& money, int upLv, int seatCnt);
    static void CollectCutTicket(int cutCnt, int ridesId, const BigInt& money, int upLv, int seatCnt);
    static void CollectPickMoney(int hubId, const BigInt& money);
    static void CollectToiletMovingEnd(int paperCnt);
    static void CollectStore(const std::string& name);
    static void CollectStoreOneTime(const std::string& name);
    // Only while remote config asks for operation events at this level.
    static void CollectGameOperationEvt(GameOpEvt op, double value1, double value2, double value3,
                                        const std::string& text);

    // Offers and ads
    static void CollectAdVehicle(int id, int mark);
    static void CollectAdVehicleOpen();
    static void CollectVipShow(int mark);
    static void CollectVipGet(int mark);
    static void CollectSuitcaseOpen();
    static void CollectSuitcaseRwd(int idxSit);
    static void CollectToiletAD(int mark);
    static void CollectAdWindowOpen(int mark);
    static void CollectAdReplaceGemOpen(const std::string& adSceneName);
    static void CollectCaOpen(int mark);
    static void CollectCaClick(int mark);
    // 0 for an interstitial, 1 for a rewarded video.
    static void CollectFirstADLoaded(int adType);
    static void OnTotalAdsRevenue001(double value);
    // Sends nothing: the bridge reports the mediation's events itself.
    static void CollectAD(const AdReport&) {}

    // The shop
    static void CollectShopOpen(int from);
    static void CollectPopWindowOpen(int uiType, const std::string& productId, int autoPop);
    static void CollectPurchase(const std::string& productId, bool isAppleRestore);
    static void CollectCharLackGem();
    static void OnNoAdClick(int from);

private:
    static void SendEventWithLocalParams(const std::string& name, AnalyticsSink sink);

    static inline EventParams _dictParams;
    // By sink; empty until Init.
    static inline std::array<calleeCollectEvent, 3> _arrCollector;
    static inline std::set<std::string> dicOneTimeEvt;
};

}  // namespace quindle
