// Cuts what is drawn to shape before it reaches the graphics card. Masks, holes and fills thus cost no draw calls,
// and work the same on the screen and in the world.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "toolkit/geometry.h"

namespace quindle::ui {

struct Corner {
    Vec2 position;
    Vec2 uv;
    Color color;
};
using Polygon = std::vector<Corner>;

// The side of a line that its normal points to.
struct HalfPlane {
    Vec2 point;
    Vec2 normal;

    // The right-hand side, on the screen, of the way from a to b, after the map.
    static HalfPlane Beside(Vec2 a, Vec2 b, const Affine& map);
};

// A convex area: what lies in all of its half planes.
using Area = std::vector<HalfPlane>;
Area RoundedArea(const Rect& rect, float radius, const Affine& map);

// Hands over the convex parts of a convex polygon that lie in `inside` and in none of the holes.
void ClipPolygon(Polygon polygon, const Area& inside, std::span<const Area> holes,
                 const std::function<void(const Polygon&)>& emit);

}  // namespace quindle::ui
