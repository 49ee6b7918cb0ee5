#include "engine/core/color.h"

#include <charconv>
#include <map>

namespace quindle {
namespace {

std::map<std::string, Color, std::less<>> namedColors;

template <class Number, class... Base>
Number ParseNumber(std::string_view digits, Base... base) {
    Number number{};
    const auto [end, failure] = std::from_chars(digits.begin(), digits.end(), number, base...);
    if (failure != std::errc() || end != digits.end()) throw ContentError("\"{}\" is not part of a colour", digits);
    return number;
}

}  // namespace

Color Color::Parse(std::string_view text) {
    if (const size_t colon = text.find(':'); colon != text.npos) {
        return Parse(text.substr(0, colon)).WithAlpha(ParseNumber<float>(text.substr(colon + 1)));
    }
    if (text.starts_with('#') && (text.size() == 7 || text.size() == 9)) {
        const auto bits = ParseNumber<std::uint32_t>(text.substr(1), 16);
        return text.size() == 7 ? Hex(bits) : Hex(bits >> 8, (bits & 255) / 255.0f);
    }
    const auto named = namedColors.find(text);
    if (named == namedColors.end()) throw ContentError("unknown colour \"{}\"", text);
    return named->second;
}

Color Color::FromJson(const Json& json) {
    if (json.IsString()) return Parse(json.AsString());
    return {json[0].AsFloat(), json[1].AsFloat(), json[2].AsFloat(), json.size() > 3 ? json[3].AsFloat() : 1};
}

Json Color::ToJson() const {
    return Json::Array({r, g, b, a});
}

void Color::SetPalette(const Json& palette) {
    namedColors.clear();
    for (const Json::Member& entry : palette.members()) {
        namedColors[entry.key] = At(entry.key, [&] { return FromJson(entry.value); });
    }
}

}  // namespace quindle
