// Readers of the small values that layouts are made of. Each throws ContentError.
#pragma once

#include <initializer_list>

#include "toolkit/graphic.h"

namespace quindle::ui {

// [x, y], or one number for both.
Vec2 ReadPair(const Json& value);
// A pair, or a name such as "top", "center" or "bottom-left".
Vec2 ReadPoint(const Json& value);
// A colour, or [top, bottom].
Gradient ReadGradient(const Json& value);
// [size, colour], or 0 for none.
Band ReadBand(const Json& value);
// Which of the names the value is.
int ReadChoice(const Json& value, std::initializer_list<std::string_view> names);
// The pieces between separators, without surrounding spaces and without empty ones.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace quindle::ui
