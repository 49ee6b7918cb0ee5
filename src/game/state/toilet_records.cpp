/*
 * Stores the cubicles as one JSON object and, on loading, checks each count before the set is
 * handed out.
 */
#include "game/state/toilet_records.h"

#include "foundation/saved/prefs_def.h"
#include "foundation/saved/prefs_json.h"
#include "game/state/saved_values.h"

namespace quindle {
namespace {

using PrefsDef::TOILET_INFO;

constexpr int kMaxCount = 1'000'000;

}  // namespace

void ToiletInfoSet::Save(const ToiletInfoSet& set) {
    PrefsJsonUtil::SetObject(TOILET_INFO, set);
}

ToiletInfoSet ToiletInfoSet::Load() {
    const Json json = Saved::ReadJson(TOILET_INFO);
    ToiletInfoSet set;
    for (const Json& item : Saved::ItemsOf(TOILET_INFO, Saved::MemberOf(TOILET_INFO, json, "lstToiletInfo"))) {
        // A damaged entry still adds a cubicle, with defaults, so those after it keep their index.
        ToiletInfo& info = set.lstToiletInfo.emplace_back(Saved::ReadRecord<ToiletInfo>(TOILET_INFO, item));
        // A count out of range becomes 0 rather than the nearest limit: both -3 and 2,000,000 load
        // as 0.
        info.paper = Saved::InRange("toilet paper", info.paper, 0, 0, kMaxCount);
        info.pollut = Saved::InRange("toilet pollution", info.pollut, 0, 0, kMaxCount);
    }
    return set;
}

}  // namespace quindle
