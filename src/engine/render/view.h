// One look at the world: what a camera, or a piece of interface that shows an object, hands to the renderer.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace quindle {

// No camera draws this layer. It is for objects that the interface shows through Canvas::DrawObject.
inline constexpr int kOverlayLayer = 31;

struct View {
    Mat4 toClipSpace{1};
    Vec2 size{0};  // of the picture, in pixels
    Vec3 eye{0};
    Vec3 right = kRight;
    Vec3 up = kUp;
    Vec3 forward = kForward;
    // The height in pixels of one unit seen from one unit away; 0 without perspective.
    float focalLength = 0;
    // Bit n is set to draw layer n.
    uint32_t layers = ~0u;

    float DepthOf(Vec3 point) const { return glm::dot(point - eye, forward); }
};

}  // namespace quindle
