// The saved tourists. A record is shared between the model's list and its tourist, who still reads it on the way
// out, after the list has let go of it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/fields.h"

namespace quindle {

struct TouristData {
    // One bit for each RidesId that it has visited; bit 0 says that it is inside the park.
    int markToured = 0;
    // Above 0 for a VIP: the number of its look.
    int markVip = 0;
    int markType = 0;
    int orderId = -1;

    void Describe(Fields& fields) { FIELDS(markToured, markVip, markType, orderId); }
};

using TouristRecord = std::shared_ptr<TouristData>;

struct TouristDataSet {
    static constexpr size_t kMaxLoaded = 100;

    std::vector<TouristRecord> lstTouristData;

    static void Save(const TouristDataSet& set);
    static TouristDataSet FetchCache();
};

struct TouristDataExtends {
    static bool hasToured(const TouristData& record, int idx);
    static void Toured(TouristData& record, int idx);
    static void Untoured(TouristData& record, int idx);
    static TouristRecord ApplyData(TouristDataSet& set);
    static void RemoveData(TouristDataSet& set, const TouristRecord& record);
};

}  // namespace quindle
