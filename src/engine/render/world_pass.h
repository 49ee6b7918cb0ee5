// Turns a draw list into draw calls, in the framebuffer that is active. Private to this folder.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace quindle {

// A whole picture: solid models, the sky, shadows, and then all that is see-through.
void DrawCameraPicture(DrawList& list, const Camera& camera);
// Models and effects alone, in front of what is already there.
void DrawOverPicture(DrawList& list);

}  // namespace quindle
