// The parameters of a reported event: named, typed values in the order in which they were added.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/json.h"

namespace quindle {

// `std::monostate` is a missing value.
using EventValue = std::variant<std::monostate, bool, int32_t, uint32_t, int64_t, float, double, std::string>;

// The value as plain text: 12 gives "12", and a missing value "".
std::string ToText(const EventValue& value);

class EventParams {
public:
    using Entry = std::pair<std::string, EventValue>;

    EventParams() = default;
    EventParams(std::initializer_list<Entry> entries) : _entries(entries) {}

    // Appends the entry, or replaces the value of a key that is already there.
    void Set(std::string_view key, EventValue value);
    const EventValue* Find(std::string_view key) const;
    void Clear() { _entries.clear(); }

    bool empty() const { return _entries.empty(); }
    size_t size() const { return _entries.size(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool operator==(const EventParams&) const = default;

    Json ToJson() const;
    // Whole numbers come back as 64-bit integers and the others as doubles.
    static EventParams FromJson(const Json& record);

private:
    std::vector<Entry> _entries;
};

// An event may have no parameter list at all, which is not the same as an empty one.
using OptionalParams = std::optional<EventParams>;

// Parameter lists that keep their memory from one event to the next.
class EventParamsPool {
public:
    // Always an empty list, never none.
    OptionalParams GetEventDicFromCache();
    void PushEventDicToCache(OptionalParams params);

private:
    std::vector<EventParams> _lstEventDicCache;
};

}  // namespace quindle
