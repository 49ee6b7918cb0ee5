// One line of a model, split into words: `cyl 1,2 red/white ^0,0,3 stripes seg=8`. The builder takes the words it
// understands, and whatever is left over is the author's mistake. Every error is a ContentError.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/content_error.h"
#include "engine/core/math.h"

namespace quindle {

class ShapeLine {
public:
    using Numbers = std::vector<float>;

    explicit ShapeLine(std::string_view text);

    // The first word.
    const std::string& kind() const { return _kind; }

    // The first of the remaining words.
    std::string TakeName();
    bool TakeFlag(std::string_view name);
    // The value of `name=value`.
    std::optional<std::string> TakeText(std::string_view name);
    std::optional<char> TakeAxis(std::string_view name);
    std::optional<float> TakeNumber(std::string_view name);
    std::optional<Numbers> TakeNumbers(std::string_view name, size_t fewest, size_t most);
    // The next word that is only a list of numbers. `form` shows the author what was expected.
    Numbers TakeSize(size_t fewest, size_t most, std::string_view form);
    // All the remaining lists of numbers; there must be at least `fewestPoints`.
    std::vector<Numbers> TakePoints(size_t fewestPoints, size_t fewest, size_t most, std::string_view form);
    // Hands over the remaining words, in order.
    std::vector<std::string> TakeRest();

    static Numbers ParseNumbers(std::string_view text, size_t fewest, size_t most);
    static std::vector<std::string> Split(std::string_view text, char separator);

private:
    std::optional<std::string> TakeBareNumbers();

    std::string _kind;
    std::vector<std::string> _words;
};

// One number for all three axes, or one for each.
Vec3 ToVec3(const ShapeLine::Numbers& numbers);

}  // namespace quindle
