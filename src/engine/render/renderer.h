// Draws a frame: the cameras that have targets, the main camera's picture, and the overlay on top. Nothing else touches
// the graphics card, and the game runs just the same if it is never called.
#pragma once

#include "engine/core/delegate.h"
#include "engine/render/canvas.h"

namespace quindle {

struct DrawStats {
    int triangles = 0;
    int drawCalls = 0;
};

namespace Renderer {

// Draws into the Display's picture; Display::Present or Display::Capture follows. Throws DisplayError.
DrawStats DrawFrame();
// What is painted over the world, in pixels from the top left. An empty callback removes it.
void SetOverlay(Callback<void(Canvas&)> paint);

}  // namespace Renderer
}  // namespace quindle
