// Reads what a save holds without trusting it. Damage costs only the value that it touches: that one is logged and
// takes its default.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "foundation/base/big_int.h"

namespace quindle::Saved {

inline constexpr int kMaxInt = std::numeric_limits<int>::max();

// `value` when it lies in min..max, else the fallback.
template <class T>
T InRange(std::string_view what, T value, T fallback, T min, T max) {
    if (value >= min && value <= max) return value;
    Log::Warning("The saved {} is {}, which cannot be; using {}", what, value, fallback);
    return fallback;
}

int ReadInt(std::string_view key, int fallback, int min = 0, int max = kMaxInt);
// A decimal text that is not negative; the empty text gives the fallback too.
BigInt ParseAmount(std::string_view what, std::string_view text, const BigInt& fallback = {});
BigInt ReadAmount(std::string_view key, const BigInt& fallback = {});
// Null when the key is absent, empty or no JSON.
Json ReadJson(std::string_view key);
// The items of a list; none for anything else.
const Json::Items& ItemsOf(std::string_view what, const Json& list);
// The member of a record; null for anything else.
const Json& MemberOf(std::string_view what, const Json& record, std::string_view name);
// The whole numbers of a list.
std::vector<int> IntsOf(std::string_view what, const Json& list);
void ReadFields(std::string_view what, const Json& json, const Fields& fields);

// Fills a described record one member at a time.
template <class Record>
Record ReadRecord(std::string_view what, const Json& json) {
    Record record;
    ReadFields(what, json, Fields::Of(record));
    return record;
}

// count + delta, held between the floor and the largest int.
inline int AddToCount(int count, int delta, int floor = 0) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + delta, floor, kMaxInt));
}

}  // namespace quindle::Saved
