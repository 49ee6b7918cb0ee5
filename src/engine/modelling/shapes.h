// The shapes of the model format (docs/models.md): each reads its own words from a line and makes its surface.
#pragma once

#include "engine/modelling/shape_line.h"
#include "engine/modelling/surface.h"

namespace quindle {

// `detail` scales the segment counts that the line does not give itself.
Surface BuildShape(ShapeLine& line, float detail);

}  // namespace quindle
