/*
 * Loads the slots, money piles and upgrade counts from the prefs. Each record is first read with
 * defaults for whatever is damaged, then its numbers are checked for range. Amounts exist twice,
 * as text for the save and as BigInt for arithmetic, and the Init methods rebuild the second from
 * the first.
 */
#include "game/state/ride_records.h"

#include "foundation/saved/prefs_def.h"
#include "game/state/saved_values.h"

namespace quindle {
namespace {

using PrefsDef::RIDES_INST;
using PrefsDef::RIDES_UP_ATTR_DATA;

// Far beyond any table, and far from overflow.
constexpr int kMaxSteps = 100'000;

}  // namespace

void RidesInst::Init() {
    SetPayedBig(Saved::ParseAmount("amount paid into a slot", payedStr));
    payed = Saved::InRange("count of videos", payed, 0, 0, kMaxSteps);
    // An open slot has at least level 1, so an unlocked record with lv 0 loads as 1, while a
    // locked one may stay at 0.
    const int lowest = isUnlocked() ? 1 : 0;
    lv = Saved::InRange("ride level", lv, lowest, lowest, kMaxSteps);
}

// The one place that sets the amount, so that the number and its saved text cannot drift apart.
void RidesInst::SetPayedBig(const BigInt& amount) {
    _payedBig = amount;
    payedStr = amount.ToString();
}

RidesInstSet RidesInstSet::Load() {
    const Json json = Saved::ReadJson(RIDES_INST);
    RidesInstSet set = Empty();
    for (const Json& item : Saved::ItemsOf(RIDES_INST, Saved::MemberOf(RIDES_INST, json, "allRides"))) {
        auto record = Saved::ReadRecord<RidesInst>(RIDES_INST, item);
        // A time that was stored as a number still says that the slot was bought.
        if (item.IsRecord() && item["utcUnlocked"].IsNumber()) record.utcUnlocked = item["utcUnlocked"].Dump();
        set.allRides.push_back(std::move(record));
    }
    for (const Json& amount : Saved::ItemsOf(RIDES_INST, Saved::MemberOf(RIDES_INST, json, "moneyStrInHub"))) {
        // The position is the MoneyHubID, so a null entry still takes its place, as an empty text
        // that later reads as 0. Skipping it would shift the piles behind it.
        set.moneyStrInHub.push_back(amount.IsString() ? amount.AsString() : amount.IsNull() ? "" : amount.Dump());
    }
    // Must come after the loop above, because the lowest level depends on utcUnlocked.
    set.Init();
    return set;
}

void RidesInstSet::Init() {
    for (RidesInst& record : allRides) record.Init();
    moneyBigInHub.clear();
    for (const std::string& text : moneyStrInHub) moneyBigInHub.push_back(Saved::ParseAmount("money pile", text));
}

std::deque<RidesUpAttr> RidesUpAttr::LoadAll() {
    const Json json = Saved::ReadJson(RIDES_UP_ATTR_DATA);
    std::deque<RidesUpAttr> all;
    for (const Json& item : Saved::ItemsOf(RIDES_UP_ATTR_DATA, json)) {
        // The record is corrected in place through this reference.
        RidesUpAttr& record = all.emplace_back(Saved::ReadRecord<RidesUpAttr>(RIDES_UP_ATTR_DATA, item));
        record.maxTrIdx = Saved::InRange("count of seat upgrades", record.maxTrIdx, 0, 0, kMaxSteps);
        record.profitIdx = Saved::InRange("count of profit upgrades", record.profitIdx, 0, 0, kMaxSteps);
    }
    return all;
}

}  // namespace quindle
