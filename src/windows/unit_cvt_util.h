// Conversions between the screen, the interface and the world. The screen counts pixels from its bottom left; the
// interface's global coordinates count them from the top left.
#pragma once

#include "engine/core/math.h"

namespace quindle {

class Camera;

class UnitCvtUtil {
public:
    static constexpr float STANDARD_DPI = 160;

    // The display's, or STANDARD_DPI when it does not say.
    static float ScreenDpi();
    // Pixels to density-independent points: the first cuts, the second rounds.
    static int Pix2DP(float pix, float dpi = ScreenDpi());
    static Vec2i Size2DP(Vec2 sizeInPix, float dpi = ScreenDpi());
    static Vec2 UISize2ActualPix(Vec2 size);

    // Through the main camera.
    static Vec2 WorldPos2UIGlobal(Vec3 worldPos);
    static Vec2 ScreenPos2Native(Vec2 pos);
    // The direction on the ground that a joystick's two axes mean to somebody looking through the camera (the main
    // one unless given): of length 1, or zero.
    static Vec3 CamRelativeDirection(float horizontal, float vertical, const Camera* cam = nullptr);
};

}  // namespace quindle
