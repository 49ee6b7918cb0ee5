// Shadows without a second pass over the triangles. Each mesh's outline as the sun sees it is drawn once, softened and
// kept in an atlas, for each heading that the mesh is seen in; after that a shadow is a few quads on the floor.
#pragma once

#include "engine/render/canvas.h"
#include "engine/render/draw_list.h"

namespace quindle {

void PaintContactShadows(const DrawList& list, Canvas& canvas);

}  // namespace quindle
