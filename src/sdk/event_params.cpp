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

const EventValue* EventParams::Find(std::string_view key) const {
    const auto found = std::ranges::find(_entries, key, &Entry::first);
    return found != _entries.end() ? &found->second : nullptr;
}

Json EventParams::ToJson() const {
    Json record = Json::Record();
    for (const auto& [key, value] : _entries) {
        const auto toJson = []<class T>(const T& held) -> Json {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return nullptr;
            } else {
                return held;
            }
        };
        record.Set(key, std::visit(toJson, value));
    }
    return record;
}

}  // namespace quindle
