/*
 * Keeps event parameters in a flat list that is searched from the front, and converts them to text
 * or to JSON and back.
 */
#include "sdk/event_params.h"

#include <fmt/format.h>

#include <algorithm>

namespace quindle {

std::string ToText(const EventValue& value) {
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "";
            } else {
                return fmt::format("{}", held);
            }
        },
        value);
}

void EventParams::Set(std::string_view key, EventValue value) {
    const auto found = std::ranges::find(_entries, key, &Entry::first);
    if (found != _entries.end()) {
        found->second = std::move(value);
    } else {
        _entries.emplace_back(key, std::move(value));
    }
}

// The pointer leads into the list itself, so use it before the next Set or Clear, either of which
// can move or destroy the entry.
const EventValue* EventParams::Find(std::string_view key) const {
    const auto found = std::ranges::find(_entries, key, &Entry::first);
    return found != _entries.end() ? &found->second : nullptr;
}

Json EventParams::ToJson() const {
    Json record = Json::Record();
    for (const auto& [key, value] : _entries) {
        const auto toJson = []<class T>(const T& held) -> Json {
            if constexpr (std::is_same_v<T, std::monostate>) {
                // A missing value is written as null instead of being left out, so its key
                // survives and FromJson reads it back as missing.
                return nullptr;
            } else {
                return held;
            }
        };
        record.Set(key, std::visit(toJson, value));
    }
    return record;
}

EventParams EventParams::FromJson(const Json& record) {
    const auto valueOf = [](const Json& json) -> EventValue {
        if (json.IsBool()) return json.AsBool();
        // Integers are tested before numbers in general, so 3 comes back as int64_t and 2.5 as
        // double.
        if (json.IsInteger()) return json.AsInt64();
        if (json.IsNumber()) return json.AsDouble();
        if (json.IsString()) return json.AsString();
        // Null, and nested records or arrays as well, become a missing value.
        return {};
    };
    EventParams params;
    for (const auto& [key, json] : record.members()) params.Set(key, valueOf(json));
    return params;
}

// The list pushed last goes out first. It is cleared here and not on its return, so a pushed list
// may still hold entries.
OptionalParams EventParamsPool::GetEventDicFromCache() {
    if (_lstEventDicCache.empty()) return EventParams();
    OptionalParams params = std::move(_lstEventDicCache.back());
    _lstEventDicCache.pop_back();
    params->Clear();
    return params;
}

void EventParamsPool::PushEventDicToCache(OptionalParams params) {
    if (params) _lstEventDicCache.push_back(std::move(*params));
}

}  // namespace quindle
