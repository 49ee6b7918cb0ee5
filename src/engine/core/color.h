// A colour in 0..1. Content writes a name from content/palette.json, "#rrggbb", "#rrggbbaa" or a list of numbers;
// a name may carry an opacity, as in "white:0.5".
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace quindle {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    // These throw ContentError.
    static Color Parse(std::string_view text);
    static Color FromJson(const Json& json);
    Json ToJson() const;
    // Replaces the named colours with a record of name and "#rrggbb".
    static void SetPalette(const Json& palette);

    Vec3 rgb() const { return {r, g, b}; }
    Vec4 rgba() const { return {r, g, b, a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace quindle
