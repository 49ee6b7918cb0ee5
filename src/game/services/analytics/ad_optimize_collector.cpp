/*
 * Turns play and ad progress into text keys, looks them up in fixed tables and sends the event
 * found, without parameters, to the sink that the table stands for. A key that a table lacks sends
 * nothing there, so callers report each step and the tables decide what counts. First-day ad
 * revenue is polled from a timer instead, and a stored flag per threshold keeps it from being sent
 * again.
 */
#include "game/services/analytics/ad_optimize_collector.h"

#include "engine/storage/prefs.h"
#include "foundation/saved/game_model.h"
#include "foundation/saved/prefs_def.h"
#include "foundation/time/time_manager.h"
#include "game/services/ads/ad_cfg.h"
#include "game/services/analytics/analystics_util.h"
#include "game/state/park_ids.h"
#include "sdk/third_sdk.h"

namespace quindle {
namespace {

// From a milestone's key to its event. Keys are "<game kind>_<level>", "itst_<count>" and "adval_<dollars>".
using Milestones = std::map<std::string, std::string>;

const Milestones SOCIAL_EVT = {{"1_12", "fb_end_percent_30"}, {"1_5", "fb_end_percent_50"},
                               {"2_3", "fb_end_percent_70"},  {"itst_1", "fb_inter_per70"},
                               {"itst_7", "fb_inter_per50"},  {"itst_21", "fb_inter_per30"}};
const Milestones SOCIAL_EVT_IN24H = {{"adval_0025", "fb_value_per30"}, {"adval_0045", "fb_value_per15"}};
const Milestones ATTRIBUTION_EVT = {{"2_20", "sgl_end_percent_15"},
                                    {"1_12", "sgl_end_percent_30"},
                                    {"itst_1", "sgl_inter_per70"},
                                    {"itst_7", "sgl_inter_per50"},
                                    {"itst_21", "sgl_inter_per30"}};
const Milestones ATTRIBUTION_EVT_IN24H = {{"adval_0025", "sgl_value_per30"}, {"adval_0045", "sgl_value_per15"}};
const Milestones ANALYTICS_EVT = {{"itst_21", "inter_per30"}};

const std::map<int, std::string> kSlotMilestones = {
    {SlotId::SLOT_R6, "TX_D7_P20"}, {SlotId::SLOT_R9_L3, "TX_D7_P1"}, {SlotId::SLOT_BALLOON, "TX_DO_P60"}};

// The key must match one in the IN24H tables: a key found in neither would still set the flag at
// sentPref and use the threshold up in silence.
struct RevenueMilestone {
    float dollars;
    const char* key;
    const char* sentPref;
};
constexpr RevenueMilestone kFirstDayRevenue[] = {{0.025f, "adval_0025", PrefsDef::ACCUMULATE_PAID_0_025},
                                                 {0.045f, "adval_0045", PrefsDef::ACCUMULATE_PAID_0_045}};

constexpr int64_t kSecondsPerDay = 86400;
constexpr float kRevenueCheckSeconds = 2;

template <class Table, class Key>
void SendIfListed(const Table& table, const Key& key, AnalyticsSink sink) {
    if (const auto found = table.find(key); found != table.end())
        AnalysticsUtil::CollectEventNoParam(found->second, sink);
}

// One key can reach several sinks: itst_21 is in all three tables and sends three events, while
// 2_20 sends one, to attribution.
void SendMilestone(const std::string& key) {
    SendIfListed(SOCIAL_EVT, key, AnalyticsSink::Social);
    SendIfListed(ATTRIBUTION_EVT, key, AnalyticsSink::Attribution);
    SendIfListed(ANALYTICS_EVT, key, AnalyticsSink::Analytics);
}

}  // namespace

void AdOptimizeCollector::OnGameEnd(int lv, int gameKind) {
    SendMilestone(fmt::format("{}_{}", gameKind, lv));
}

// Keys match exact counts, so counts of 1, 7 and 21 report and a count of 8 sends nothing.
void AdOptimizeCollector::OnItstClose() {
    SendMilestone(fmt::format("itst_{}", ThirdSDK::inst()->GetAdShowCnt(static_cast<int>(AD_TYPE::INTERSTITIAL))));
}

void AdOptimizeCollector::OnRidesUnlock(int slotId) {
    SendIfListed(kSlotMilestones, slotId, AnalyticsSink::Attribution);
}

void AdOptimizeCollector::OnPurchase(const std::string& productId, double price, bool isRestore) {
    ThirdSDK* sdk = ThirdSDK::inst();
    // A restored purchase is reported with revenue 0, which adds nothing to the attributed income.
    sdk->SendAttributionPurchaseRevenueEvent(sdk->GetIapPriceDetailInfo(productId).CurrencyCode, isRestore ? 0 : price);
}

void AdOptimizeCollector::OnAdAccumulatePaidChange() {
    // Revenue that crosses a threshold more than 86400 seconds after the install is not reported.
    if (TimeUtils::UtcSecond() > GameModel::inst()->utcInstall() + kSecondsPerDay) return;
    const double revenue = ThirdSDK::inst()->GetTotalAccumulatePaid();
    for (const RevenueMilestone& milestone : kFirstDayRevenue) {
        // A total of 0.05 at the first check passes both thresholds and sends both pairs of events
        // in one go; on later checks the flags skip them.
        if (revenue < milestone.dollars || Prefs::HasKey(milestone.sentPref)) continue;
        SendIfListed(SOCIAL_EVT_IN24H, milestone.key, AnalyticsSink::Social);
        SendIfListed(ATTRIBUTION_EVT_IN24H, milestone.key, AnalyticsSink::Attribution);
        Prefs::SetInt(milestone.sentPref, 1);
    }
}

void AdAnalysticsUtil::Init() {
    TimeManager::Add(kRevenueCheckSeconds, &AdAnalysticsUtil::OnTicketCheck, true);
}

}  // namespace quindle
