// Cuts a text into stretches that each look one way.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace quindle::ui {

struct SpanStyle {
    float fontSize = 0;
    // Instead of the text's own.
    std::optional<Color> color;
    bool underlined = false;
};

struct Span {
    std::u32string letters;
    // The name of a picture that stands in the line instead.
    std::string art;
    SpanStyle style;
};

// Bytes that are no UTF-8 become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
// Reads <font color size>, <u>, <img src> and <br>. Other tags and bad values are skipped.
std::vector<Span> ParseSpans(std::string_view tagged, const SpanStyle& plain);

}  // namespace quindle::ui
