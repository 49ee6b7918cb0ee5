/*
 * Checks the shape of small JSON values and converts them to points, gradients, bands, choices and
 * lists of words. A value of the wrong shape ends in a ContentError rather than a default.
 * ReadPoint builds on the other readers: names go through ReadChoice and everything else through
 * ReadPair.
 */
#include "toolkit/layout/values.h"

#include "toolkit/package.h"

namespace quindle::ui {

Vec2 ReadPair(const Json& value) {
    if (value.IsNumber()) return Vec2(value.AsFloat());
    Require(value.IsArray() && value.size() == 2, "expected [x, y]");
    return {value[0].AsFloat(), value[1].AsFloat()};
}

Vec2 ReadPoint(const Json& value) {
    if (!value.IsString()) return ReadPair(value);
    const int place = ReadChoice(
        value, {"top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom", "bottom-right"});
    // The names above are listed row by row in a 3 x 3 grid, and their order matters: "right" is
    // number 5, column 2 of row 1, which gives (1, 0.5).
    return Vec2(place % 3, place / 3) * 0.5f;
}

Gradient ReadGradient(const Json& value) {
    if (value.IsArray() && value.size() == 2) return {Package::ReadColor(value[0]), Package::ReadColor(value[1])};
    const Color color = Package::ReadColor(value);
    return {color, color};
}

Band ReadBand(const Json& value) {
    if (value.IsNumber() && value.AsFloat() == 0) return {};
    Require(value.IsArray() && value.size() == 2, "expected [size, colour] or 0");
    return {value[0].AsFloat(), Package::ReadColor(value[1])};
}

int ReadChoice(const Json& value, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, value.AsString());
    if (found == names.end()) throw ContentError("\"{}\" is none of {}", value.AsString(), fmt::join(names, ", "));
    return static_cast<int>(found - names.begin());
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        // The last piece has no separator after it, hence the min. With a comma, "a, b,,c" gives
        // "a", "b" and "c"; only spaces are trimmed, not tabs.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
        const size_t first = piece.find_first_not_of(' ');
        if (first != piece.npos) pieces.emplace_back(piece.substr(first, piece.find_last_not_of(' ') - first + 1));
    }
    return pieces;
}

}  // namespace quindle::ui
