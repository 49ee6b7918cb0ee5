// Rewrites SVG art into the subset that the rasteriser draws: <use> and <image> of other art are replaced by what
// they stand for, and gradients measure in percent.
#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"

namespace quindle::ui {

struct FlatSvg {
    std::string text;
    Vec2 size;
};

// `sourceOf` gives the text of a piece of art by its name. Throws ContentError.
FlatSvg FlattenSvg(std::string_view name, const std::function<std::string(std::string_view)>& sourceOf);

}  // namespace quindle::ui
