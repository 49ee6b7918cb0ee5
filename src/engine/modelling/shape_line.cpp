/*
 * Splits a line into words and lets callers remove them one request at a time. The first word
 * becomes the kind; each Take method erases what it returns from the shared list, so the words
 * still there at the end are those nobody asked for. Named values pass through TakeText and bare
 * lists through TakeBareNumbers, and ParseNumbers converts both. Bare lists have no name and are
 * found by their order, so a size must be taken before the points that follow it.
 */
#include "engine/modelling/shape_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace quindle {

ShapeLine::ShapeLine(std::string_view text) : _words(Split(text, ' ')) {
    std::erase(_words, "");
    if (_words.empty()) throw ContentError("the line is empty");
    _kind = _words.front();
    _words.erase(_words.begin());
}

std::string ShapeLine::TakeName() {
    if (_words.empty()) throw ContentError("{} needs a name", _kind);
    std::string name = _words.front();
    _words.erase(_words.begin());
    return name;
}

bool ShapeLine::TakeFlag(std::string_view name) {
    // Erases every copy of the word, so a flag given twice counts once and leaves nothing behind.
    return std::erase(_words, name) > 0;
}

// Takes only the first match: with `seg=8 seg=6` the second word stays in the list. `seg=` yields
// an empty string, not nullopt, and ParseNumbers then refuses it.
std::optional<std::string> ShapeLine::TakeText(std::string_view name) {
    const std::string prefix = fmt::format("{}=", name);
    const auto word = std::ranges::find_if(_words, [&](const std::string& each) { return each.starts_with(prefix); });
    if (word == _words.end()) return std::nullopt;
    std::string value = word->substr(prefix.size());
    _words.erase(word);
    return value;
}

std::optional<char> ShapeLine::TakeAxis(std::string_view name) {
    const auto axis = TakeText(name);
    if (axis && axis != "x" && axis != "y" && axis != "z") throw ContentError("{} is x, y or z", name);
    return axis ? std::optional(axis->front()) : std::nullopt;
}

std::optional<float> ShapeLine::TakeNumber(std::string_view name) {
    const auto numbers = TakeNumbers(name, 1, 1);
    return numbers ? std::optional(numbers->front()) : std::nullopt;
}

std::optional<ShapeLine::Numbers> ShapeLine::TakeNumbers(std::string_view name, size_t fewest, size_t most) {
    const auto text = TakeText(name);
    return text ? std::optional(ParseNumbers(*text, fewest, most)) : std::nullopt;
}

ShapeLine::Numbers ShapeLine::TakeSize(size_t fewest, size_t most, std::string_view form) {
    const auto word = TakeBareNumbers();
    if (!word) throw ContentError("{} needs its size: {}", _kind, form);
    Numbers size = ParseNumbers(*word, fewest, most);
    if (std::ranges::min(size) < 0) throw ContentError("a size cannot be negative");
    return size;
}

std::vector<ShapeLine::Numbers> ShapeLine::TakePoints(size_t fewestPoints, size_t fewest, size_t most,
                                                      std::string_view form) {
    std::vector<Numbers> points;
    while (const auto word = TakeBareNumbers()) points.push_back(ParseNumbers(*word, fewest, most));
    if (points.size() < fewestPoints) {
        throw ContentError("{} needs at least {} points: {}", _kind, fewestPoints, form);
    }
    return points;
}

std::vector<std::string> ShapeLine::TakeRest() {
    return std::exchange(_words, {});
}

ShapeLine::Numbers ShapeLine::ParseNumbers(std::string_view text, size_t fewest, size_t most) {
    Numbers numbers;
    for (const std::string& piece : Split(text, ',')) {
        float& number = numbers.emplace_back();
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
        // The end check refuses trailing text such as `2m`, and isfinite refuses `inf` and `nan`,
        // which from_chars accepts.
        if (error != std::errc() || end != piece.data() + piece.size() || !std::isfinite(number)) {
            throw ContentError("\"{}\" is not a list of numbers", text);
        }
    }
    if (numbers.size() < fewest || numbers.size() > most) {
        const std::string wanted = fewest == most ? std::to_string(most) : fmt::format("{} to {}", fewest, most);
        throw ContentError("\"{}\" should be {} numbers", text, wanted);
    }
    return numbers;
}

// Keeps empty pieces, so `1,,2` gives three and an empty text gives one. The constructor drops
// those left by double spaces, while ParseNumbers fails on them.
std::vector<std::string> ShapeLine::Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

// Judges a word by its first character alone, so `-x` is picked up here and only refused in
// ParseNumbers. `^0,0,3` is passed over.
std::optional<std::string> ShapeLine::TakeBareNumbers() {
    const auto word =
        std::ranges::find_if(_words, [](const std::string& each) { return each.find_first_of("0123456789.-") == 0; });
    if (word == _words.end()) return std::nullopt;
    std::string numbers = *word;
    _words.erase(word);
    return numbers;
}

Vec3 ToVec3(const ShapeLine::Numbers& numbers) {
    if (numbers.size() == 1) return Vec3(numbers[0]);
    // A size read with a range of 1 to 3 can still hold two numbers.
    if (numbers.size() != 3) throw ContentError("expected one number or three, not two");
    return {numbers[0], numbers[1], numbers[2]};
}

}  // namespace quindle
