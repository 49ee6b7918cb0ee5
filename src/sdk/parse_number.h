// Strict reading of numbers from texts that come from outside: remote values and stored preferences.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace quindle {

// The whole text as a T. Blanks around it and a plus sign are allowed; anything else, or an overflow, gives nothing.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace quindle
