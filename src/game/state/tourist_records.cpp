/*
 * Turns the park's tourists into one saved JSON record and back, and edits single records in
 * memory. Save writes the whole list; FetchCache reads it item by item, passes both marks through
 * a range check and then trims the list to its cap. Toured and Untoured change the record alone,
 * so a new mark outlives the run only once Save has been called with the set.
 */
#include "game/state/tourist_records.h"

#include "engine/storage/prefs.h"
#include "foundation/base/list_extensions.h"
#include "foundation/base/number_extensions.h"
#include "foundation/saved/prefs_def.h"
#include "game/state/saved_values.h"

namespace quindle {
namespace {

using PrefsDef::TOURIST_DATA;

constexpr const char* kListName = "lstTouristData";

// Keeps the tourists with the greatest masks, and the one with the least.
void Trim(std::vector<TouristRecord>& records) {
    if (records.size() <= TouristDataSet::kMaxLoaded) return;
    // Example: of 130 sorted records, those at 99 to 128 are erased, which leaves the first 99 and
    // the last, 100 in all. The sort is stable, so equal masks stay in their saved order.
    std::ranges::stable_sort(records, std::greater(), [](const TouristRecord& record) { return record->markToured; });
    records.erase(records.begin() + TouristDataSet::kMaxLoaded - 1, records.end() - 1);
}

// A record without its list, or none at all, would otherwise lose every tourist without a word.
void WarnIfNoList(const Json& json) {
    const bool isNone = json.IsNull() && Prefs::GetString(TOURIST_DATA) == "null";
    if (isNone || (json.IsRecord() && !json.Has(kListName))) {
        Log::Warning("The saved {} has no {}; the park starts with no tourists", TOURIST_DATA, kListName);
    }
}

}  // namespace

// An empty set still writes its list, so the next load gives no warning. Each pointer is followed,
// so the list must hold no null.
void TouristDataSet::Save(const TouristDataSet& set) {
    Json list = Json::Array();
    for (const TouristRecord& record : set.lstTouristData) list.Push(ToJson(*record));
    Prefs::SetString(TOURIST_DATA, Json::Record({{kListName, std::move(list)}}).Dump());
}

TouristDataSet TouristDataSet::FetchCache() {
    const Json json = Saved::ReadJson(TOURIST_DATA);
    WarnIfNoList(json);
    TouristDataSet set;
    for (const Json& item : Saved::ItemsOf(TOURIST_DATA, Saved::MemberOf(TOURIST_DATA, json, kListName))) {
        auto record = Saved::ReadRecord<TouristData>(TOURIST_DATA, item);
        // Without this skip an item that is not a record would join the park as a tourist.
        if (!item.IsRecord()) continue;
        static const std::string kToured = fmt::format("tour of a tourist in {}", TOURIST_DATA);
        static const std::string kVip = fmt::format("VIP mark in {}", TOURIST_DATA);
        record.markToured = Saved::InRange(kToured, record.markToured, 0, 0, Saved::kMaxInt);
        record.markVip = Saved::InRange(kVip, record.markVip, 0, 0, Saved::kMaxInt);
        set.lstTouristData.push_back(std::make_shared<TouristData>(record));
    }
    Trim(set.lstTouristData);
    return set;
}

bool TouristDataExtends::hasToured(const TouristData& record, int idx) {
    return BitUtil::GetBit(record.markToured, idx) != 0;
}

void TouristDataExtends::Toured(TouristData& record, int idx) {
    record.markToured = BitUtil::SetBit(record.markToured, idx, true);
}

void TouristDataExtends::Untoured(TouristData& record, int idx) {
    record.markToured = BitUtil::SetBit(record.markToured, idx, false);
}

TouristRecord TouristDataExtends::ApplyData(TouristDataSet& set) {
    // The list and the caller share the new record, so marks set through the returned pointer are
    // part of the next Save.
    return set.lstTouristData.emplace_back(std::make_shared<TouristData>());
}

void TouristDataExtends::RemoveData(TouristDataSet& set, const TouristRecord& record) {
    RemoveSole(set.lstTouristData, record);
}

}  // namespace quindle
