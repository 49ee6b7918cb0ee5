/*
 * Builds the parameters of the game's analytics events and routes each by sink to a sender of
 * ThirdSDK. The event operations go through CollectEventWithParam, which copies the parameters
 * into the shared _dictParams; SendEventWithLocalParams then sends them, or hands them to
 * AnalysticsCacher while Init has not filled the senders. That shared copy holds only the latest
 * event, so code that extends it has to run straight after its own send. Some operations also pass
 * their facts to AdOptimizeCollector or GameOperationEvtCollector, whose milestones and play
 * events return through the same route.
 */
#include "game/services/analytics/analystics_util.h"

#include <limits>

#include "engine/core/time.h"
#include "foundation/texts/langue_model.h"
#include "game/services/ads/ad_trader.h"
#include "game/services/analytics/ad_optimize_collector.h"
#include "game/services/analytics/analystics_cacher.h"
#include "game/services/analytics/game_operation_evt_collector.h"
#include "game/services/config/rmt_cfg.h"
#include "game/services/shop/iap_center.h"
#include "game/state/bus_park_counter.h"
#include "game/state/bus_park_global.h"
#include "game/state/bus_park_model.h"
#include "sdk/third_sdk.h"

namespace quindle {
namespace {

// Times are capped so that a game left running does not distort the averages.
constexpr float kMaxSeconds = 300;
constexpr float kMaxFireSeconds = 600;
constexpr float kMaxParkSeconds = 3600;
constexpr int kLastPickMoneyStage = 5;

void Send(const std::string& name, const EventParams& params) {
    AnalysticsUtil::CollectEventWithParam(name, params);
}

// Level 1 is stage 0, so a limit on the stage is one lower than the level it means.
int Stage() {
    return BusParkGlobal::gameLv() - 1;
}
int GameName(bool isIdle) {
    return static_cast<int>(isIdle ? GameType::IDLE : GameType::BUS);
}
// The flag is inverted: 1 says that the placement had no ad available when the event was built.
int NoAd(const char* placement) {
    return ADTrader::inst()->IsAvaiable(placement) ? 0 : 1;
}
// The argument has to be a reading of the Time::Real clock; 0 gives the whole time that the clock
// shows.
float SecondsSince(float realTime) {
    return static_cast<float>(Time::Real()) - realTime;
}
// An amount above 2147483647 is sent as 0, not as the largest int, so 0 in a report stands for
// either nothing or too much to fit.
int IntOrZero(const BigInt& amount) {
    return amount > std::numeric_limits<int>::max() ? 0 : amount.ToInt();
}

// Walks the ride numbers down from RIDE_12 and returns the slot of the first unlocked one. The
// maximum is by ride number, not by slot number, and the gate's slot is the answer when no ride
// above it is unlocked.
int MaxUnlockedRideSlot() {
    for (int ride = static_cast<int>(RidesId::RIDE_12); ride > static_cast<int>(RidesId::GATE); --ride) {
        const int slot = RidesIdExt::ConvertToSlotId(static_cast<RidesId>(ride));
        if (BusParkModel::inst()->HasRidesUnlocked(slot)) return slot;
    }
    return RidesIdExt::ConvertToSlotId(RidesId::GATE);
}

}  // namespace

// The array is indexed by AnalyticsSink, so its order must follow the enum: analytics, social,
// attribution. The revenue timer is started last, when its events already have senders.
void AnalysticsUtil::Init() {
    ThirdSDK* sdk = ThirdSDK::inst();
    _arrCollector = {std::bind_front(&ThirdSDK::SendAnalyticsEvent, sdk),
                     std::bind_front(&ThirdSDK::SendSocialAnalyticsEvent, sdk),
                     std::bind_front(&ThirdSDK::SendAttributionAnalyticsEvent, sdk)};
    AdAnalysticsUtil::Init();
}

void AnalysticsUtil::SendEventWithLocalParams(const std::string& name, AnalyticsSink sink) {
    // Init fills the three senders together, so the first one being set tells that all are,
    // whatever the sink.
    if (_arrCollector.front()) {
        CollectEventNoCache(name, _dictParams, sink);
    } else {
        AnalysticsCacher::inst()->AppendCache(name, _dictParams, sink);
    }
}

void AnalysticsUtil::CollectEventNoParam(const std::string& name, AnalyticsSink sink) {
    CollectEventWithParam(name, {}, sink);
}

void AnalysticsUtil::CollectEventWithParam(const std::string& name, const EventParams& params, AnalyticsSink sink) {
    // The copy outlives the call, which lets CollectPurchase add a field and send the same
    // parameters to a second sink.
    _dictParams = params;
    SendEventWithLocalParams(name, sink);
}

void AnalysticsUtil::CollectEventNoCache(const std::string& name, const EventParams& params, AnalyticsSink sink) {
    const calleeCollectEvent& collect = _arrCollector.at(static_cast<size_t>(sink));
    // An empty sender is skipped, since calling an empty std::function throws.
    if (collect) Guarded("Reporting an event", [&] { collect(name, params); });
}

void AnalysticsUtil::CollectEventOneTime(const std::string& name, const std::function<void()>& action) {
    // The name is recorded before the action runs, so an action that asks again under the same
    // name does not recurse, and one that fails is not retried in this run.
    if (dicOneTimeEvt.insert(name).second) action();
}

void AnalysticsUtil::CollectConsentInit(float time) {
    Send("ump_init", {{"game_time", std::min(time, kMaxSeconds)}});
    Log::Info("Consent was settled after {:.2f} s", time);
}

void AnalysticsUtil::CollectThirdInit(float time, float consentTime) {
    Send("trd_init", {{"game_time", std::min(time, kMaxSeconds)}, {"init_time", std::min(consentTime, kMaxSeconds)}});
    Log::Info("Services were ready after {:.2f} s, consent after {:.2f} s", time, consentTime);
}

void AnalysticsUtil::CollectCharLogin(float initTime) {
    Send("char_login", {{"noad", IAPCenter::inst()->isNoAd() ? 1 : 0},
                        {"gem", BusParkModel::inst()->gem()},
                        {"game_time", std::min(SecondsSince(0), kMaxSeconds)},
                        {"init_time", std::min(initTime, kMaxSeconds)},
                        {"scene", LangueModel::inst()->langueCode()}});
}

void AnalysticsUtil::CollectABLoadError(const std::string& path) {
    Send("ab_load_info", {{"scene", path}});
}

void AnalysticsUtil::CollectSocialDeepLink(const std::string& link) {
    Send("from_ad", {{"source", link}});
    Log::Info("FROM_AD {0} ", link);
}

void AnalysticsUtil::CollectDeeplinkTrackDeepLink(const std::string& adNetwork, const std::string& campaignName,
                                                  int tryCnt) {
    Send("from_deep_link", {{"ad_network", adNetwork}, {"campaign_name", campaignName}, {"try_cnt", tryCnt}});
}

void AnalysticsUtil::CollectMixGameStart(int lv, bool isIdle) {
    Send("game_start", {{"game_stage", lv}, {"game_name", GameName(isIdle)}});
}

// A park visit of 5000 seconds is sent as 3600 and a bus run of 400 as 300.
void AnalysticsUtil::CollectMixGameEnd(int lv, float duration, bool passed, bool isIdle) {
    Send("game_end", {{"game_stage", lv},
                      {"game_time", std::min(duration, isIdle ? kMaxParkSeconds : kMaxSeconds)},
                      {"fail", passed ? 0 : 1},
                      {"net_state", static_cast<int64_t>(ThirdSDK::inst()->GetReachability())},
                      {"game_name", GameName(isIdle)}});
    // The milestone key is built from the same kind and level as the event, passed or not: park
    // level 20 gives 2_20.
    AdOptimizeCollector::OnGameEnd(lv, GameName(isIdle));
}

void AnalysticsUtil::CollectIdleEnd(int cost, int earn, float duration, int from) {
    Send("idle_end",
         {{"cost", cost}, {"game_stage", Stage()}, {"earn", earn}, {"idle_time", duration}, {"join_from", from}});
}

void AnalysticsUtil::CollectBusCrash(int level, int stage) {
    Send("traffic_accident", {{"game_stage", level}, {"path_stage", stage}});
    Log::Info("traffic_accident {0} {1}", level, stage);
}

void AnalysticsUtil::CollectBuyCar(int busIdx, int uiType) {
    Send("buy_bus", {{"bus_idx", busIdx}, {"ui_type", uiType}});
}

void AnalysticsUtil::CollectGuideStart(int guideId) {
    Send("guide_begin", {{"guide_id", guideId}, {"game_stage", Stage()}});
}

void AnalysticsUtil::CollectGuideEnd(int guideId) {
    Send("guide_end", {{"guide_id", guideId}, {"game_stage", Stage()}});
}

void AnalysticsUtil::CollectQuestStart(int questId) {
    Send("quest_begin", {{"quest_id", questId}, {"game_stage", Stage()}});
}

void AnalysticsUtil::CollectQuestEnd(int questId) {
    Send("quest_end", {{"quest_id", questId}, {"game_stage", Stage()}});
}

void AnalysticsUtil::CollectSlotUnlock(int slotId) {
    Send("slot_unlock", {{"slot_id", slotId}, {"game_stage", Stage()}});
}

void AnalysticsUtil::CollectUnlockVehicle(int id) {
    Send("unlock_vehicle", {{"bus_idx", id}, {"game_stage", Stage()}});
}

void AnalysticsUtil::CollectStarLevelUp(int starLv) {
    Send("star_lv", {{"mark", starLv}});
}

void AnalysticsUtil::CollectCompassClick() {
    CollectStore("cps_click");
}

void AnalysticsUtil::CollectParkFire(int mark, int rideId, float duration) {
    Send("park_fire", {{"mark", mark}, {"sit", rideId}, {"game_time", std::min(duration, kMaxFireSeconds)}});
}

// The upgrade level travels in earn and the ride in sit, names borrowed from other events.
void AnalysticsUtil::CollectRidesUpgrade(int mark, int rideId, int lv) {
    Send("ride_up", {{"mark", mark}, {"sit", rideId}, {"earn", lv}});
}

// Here mark is the upgrade level, sit the seat count, cost the price of the upgrade and earn the
// price of a seat. Money goes through IntOrZero, so a very rich player can be reported with 0.
void AnalysticsUtil::CollectOpenRideUpWindow(const BigInt& money, int upLv, int seatCnt, const BigInt& upCost,
                                             const BigInt& seatCost) {
    Send("ride_up_open", {{"money", IntOrZero(money)},
                          {"mark", upLv},
                          {"sit", seatCnt},
                          {"cost", IntOrZero(upCost)},
                          {"earn", IntOrZero(seatCost)}});
}

void AnalysticsUtil::CollectCloseRideUpWindow(const BigInt& money, int upLv, int seatCnt) {
    Send("ride_up_close", {{"money", IntOrZero(money)}, {"mark", upLv}, {"sit", seatCnt}});
}

void AnalysticsUtil::CollectCutTicket(int cutCnt, int ridesId, const BigInt& money, int upLv, int seatCnt) {
    Send("cut_ticket",
         {{"join_from", cutCnt}, {"slot_id", ridesId}, {"cost", IntOrZero(money)}, {"earn", upLv}, {"sit", seatCnt}});
}

void AnalysticsUtil::CollectPickMoney(int hubId, const BigInt& money) {
    // Level 6, which is stage 5, is the last one reported. The amount is sent as a double and so
    // is not zeroed above the int range.
    if (Stage() > kLastPickMoneyStage) return;
    Send("pick_money", {{"hub_id", hubId}, {"game_stage", Stage()}, {"money", money.ToDouble()}});
}

void AnalysticsUtil::CollectToiletMovingEnd(int paperCnt) {
    Send("wc_mvend", {{"item_cnt", paperCnt}, {"game_stage", Stage()}});
}

void AnalysticsUtil::CollectStore(const std::string& name) {
    Send(name, {{"game_stage", Stage()}});
}

// The event name is also the once-only key, so it shares one set with the other callers of
// CollectEventOneTime.
void AnalysticsUtil::CollectStoreOneTime(const std::string& name) {
    CollectEventOneTime(name, [&name] { CollectStore(name); });
}

void AnalysticsUtil::CollectGameOperationEvt(GameOpEvt op, double value1, double value2, double value3,
                                             const std::string& text) {
    if (!RmtCfg::inst()->RmtSendGameOpEvt()) return;
    const Vec2 window = RmtCfg::inst()->RmtGameOpEvtLv();
    const auto stage = static_cast<float>(Stage());
    // Both ends of the window count: with 2 and 5, levels 3 to 6 are reported.
    if (stage < window.x || stage > window.y) return;

    // game_stage holds the operation's number here, not the stage, and idle_time the whole seconds
    // since joinTime. The three values use the same fields whatever the operation, so they can be
    // read only together with that number.
    EventParams params = {{"game_stage", static_cast<int>(op)},
                          {"idle_time", static_cast<int>(SecondsSince(BusParkCounter::joinTime()))},
                          {"slot_id", value1},
                          {"cost", value2},
                          {"sit", value3}};
    // An empty text leaves the scene field out instead of sending it blank.
    if (!text.empty()) params.Set("scene", text);
    Send("zenk_game_op", params);
}

void AnalysticsUtil::CollectAdVehicle(int id, int mark) {
    Send("ad_vehicle", {{"bus_idx", id}, {"mark", mark}, {"game_stage", Stage()}});
}

// noad is taken as this event is built, so it tells whether the vehicle's video placement was
// available at that moment.
void AnalysticsUtil::CollectAdVehicleOpen() {
    Send("vehicle_open", {{"game_stage", Stage()}, {"noad", NoAd(AdSceneName::SCN_VIDEO_VEHICLE)}});
}

void AnalysticsUtil::CollectVipShow(int mark) {
    Send("vip_show", {{"mark", mark}, {"game_stage", Stage()}, {"noad", NoAd(AdSceneName::SCN_VIDEO_VIP)}});
}

void AnalysticsUtil::CollectVipGet(int mark) {
    Send("vip_rwd", {{"mark", mark}, {"game_stage", Stage()}});
}

void AnalysticsUtil::CollectSuitcaseOpen() {
    Send("suitcase_open", {{"game_stage", Stage()}, {"noad", NoAd(AdSceneName::SCN_VIDEO_SUITCASE)}});
}

void AnalysticsUtil::CollectSuitcaseRwd(int idxSit) {
    Send("suitcase_rwd", {{"sit", idxSit}, {"game_stage", Stage()}});
}

void AnalysticsUtil::CollectToiletAD(int mark) {
    Send("wc_ad", {{"mark", mark}, {"game_stage", Stage()}});
}

void AnalysticsUtil::CollectAdWindowOpen(int mark) {
    Send("adwin_open", {{"mark", mark}, {"noad", NoAd(AdSceneName::SCN_VIDEO_PROFIT)}});
}

void AnalysticsUtil::CollectAdReplaceGemOpen(const std::string& adSceneName) {
    Send("ad2gem_open", {{"scene", adSceneName}});
}

void AnalysticsUtil::CollectCaOpen(int mark) {
    Send("ca_open", {{"mark", mark}});
}

void AnalysticsUtil::CollectCaClick(int mark) {
    Send("ca_click", {{"mark", mark}});
}

// game_time is the reading at enterTime and idle_time the seconds from then until this call.
void AnalysticsUtil::CollectFirstADLoaded(int adType) {
    const float enterTime = BusParkGlobal::enterTime();
    Send("zenk_game_ad", {{"game_stage", adType}, {"game_time", enterTime}, {"idle_time", SecondsSince(enterTime)}});
}

void AnalysticsUtil::OnTotalAdsRevenue001(double value) {
    Send("Total_Ads_Revenue_001", {{"currency", "USD"}, {"value", value}});
}

void AnalysticsUtil::CollectShopOpen(int from) {
    Send("shop_open", {{"from_ui", from}});
}

void AnalysticsUtil::CollectPopWindowOpen(int uiType, const std::string& productId, int autoPop) {
    Send("popup_open", {{"sit", autoPop}, {"from_ui", uiType}, {"purchase_id", productId}});
}

// Two prices are in play: the purchase event and the operation event carry the list price, while
// attribution gets the price that ThirdSDK reports.
void AnalysticsUtil::CollectPurchase(const std::string& productId, bool isAppleRestore) {
    const BusParkModel* model = BusParkModel::inst();
    const double listPrice = IAPProductId::ListPrice(productId);
    const int slot = MaxUnlockedRideSlot();

    EventParams params = {{"game_stage", Stage()},
                          {"purchase_id", productId},
                          {"revenue", listPrice},
                          {"from_ui", static_cast<int>(model->iapFromUI)}};
    if (!model->iapFromScene.empty()) params.Set("scene", model->iapFromScene);
    params.Set("slot_id", slot);
    Send("purchase", params);
    // One dictionary serves both sinks, and the analytics adapter stamps only its own copy with the level: the
    // social side reads that field too.
    _dictParams.Set("zenk_lv", VazUrorOvu::GameLv());
    // Has to follow the purchase event with no other event between, since each one replaces
    // _dictParams.
    SendEventWithLocalParams("fb_IAP", AnalyticsSink::Social);

    AdOptimizeCollector::OnPurchase(productId, ThirdSDK::inst()->GetIapPriceDetailInfo(productId).Price,
                                    isAppleRestore);
    // Can send zenk_game_op, which overwrites the shared parameters, so it must stay after the
    // social event.
    GameOperationEvtCollector::CollectBuyIAP(productId, listPrice, slot);
}

void AnalysticsUtil::CollectCharLackGem() {
    CollectEventNoParam("lack_gem");
}

void AnalysticsUtil::OnNoAdClick(int from) {
    Send("rmad_clk", {{"clk_from", from}});
}

}  // namespace quindle
