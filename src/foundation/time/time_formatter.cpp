/*
 * Turns a number of seconds into text by splitting it into day, hour, minute and second parts and
 * putting them into a template. The trimming variant cuts the template at its opening braces,
 * drops leading pieces whose unit is zero, and hands the others to the plain variant one at a
 * time.
 */
#include "foundation/time/time_formatter.h"

#include <fmt/format.h>

#include <optional>

namespace quindle {
namespace {

// Each unit is what remains after the larger ones: 90061 gives 1 for each of the four. The empty
// result marks a letter that is no unit, as distinct from a unit of 0.
std::optional<uint32_t> UnitValue(uint32_t second, char unit) {
    switch (unit) {
        case 'd':
            return second / TimeFormatter::DAY_SECOND;
        case 'h':
            return second % TimeFormatter::DAY_SECOND / TimeFormatter::HOUR_SECOND;
        case 'm':
            return second % TimeFormatter::HOUR_SECOND / TimeFormatter::MINUTE_SECOND;
        case 's':
            return second % TimeFormatter::MINUTE_SECOND;
        default:
            return std::nullopt;
    }
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement is not scanned again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

std::string TimeFormatter::FormatSecond(uint32_t second, std::string_view formatter) {
    std::string text(formatter);
    for (const char unit : {'d', 'h', 'm', 's'}) {
        const uint32_t value = *UnitValue(second, unit);
        ReplaceAll(text, {'{', unit, '}'}, fmt::format("{}", value));
        ReplaceAll(text, {'{', unit, unit, '}'}, fmt::format("{:02}", value));
    }
    return text;
}

std::string TimeFormatter::FormatSecondTrimBegin(uint32_t second, std::string_view formatter) {
    std::string text;
    bool isTrimming = true;
    while (!formatter.empty()) {
        const size_t brace = formatter.find('{');
        const bool isLast = brace == std::string_view::npos;
        // A piece is a unit with the literal text after it, its brace removed: "{m}m{s}s" yields
        // an empty piece, then "m}m" and "s}s".
        const std::string piece(formatter.substr(0, brace));
        formatter.remove_prefix(isLast ? formatter.size() : brace + 1);
        if (piece.empty()) continue;

        const std::optional<uint32_t> value = UnitValue(second, piece.front());
        // Skipping the piece drops its literal too, so no stray "d" or "h" is left. Once a piece
        // is kept, later zeros stay: 3600 with "{d}d{h}h{m}m{s}s" gives "1h0m0s".
        if (isTrimming && !isLast && value == 0u) continue;
        isTrimming = false;
        if (value) text += FormatSecond(second, "{" + piece);
    }
    return text;
}

}  // namespace quindle
