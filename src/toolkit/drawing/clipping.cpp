/*
 * Trims convex polygons with half planes, all in the canvas's coordinates. Cut removes what lies
 * beyond one line; ClipPolygon runs it for the sides of the wanted area, then recurses through the
 * holes one by one, and a part that has passed them all goes to emit. New corners get their
 * texture place and colour blended from the two they lie between.
 */
#include "toolkit/drawing/clipping.h"

namespace quindle::ui {
namespace {

constexpr int kStepsPerCorner = 6;

float Depth(const Corner& corner, const HalfPlane& side) {
    return glm::dot(corner.position - side.point, side.normal);
}

void Cut(Polygon& polygon, const HalfPlane& side) {
    if (std::ranges::all_of(polygon, [&side](const Corner& corner) { return Depth(corner, side) >= 0; })) return;
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        const float depthA = Depth(a, side), depthB = Depth(b, side);
        if (depthA >= 0) kept.push_back(a);
        if (depthA * depthB >= 0) continue;
        // The depths have opposite signs here, so the divisor cannot be zero. Depths of 3 and -1
        // put the new corner three quarters of the way from a to b.
        const float t = depthA / (depthA - depthB);
        kept.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
    }
    polygon = std::move(kept);
}

}  // namespace

HalfPlane HalfPlane::Beside(Vec2 a, Vec2 b, const Affine& map) {
    const Vec2 along = map(b) - map(a);
    // A mirroring map swaps left and right, so the normal must be turned round to keep pointing
    // into the area.
    const bool mirrored = map.x.x * map.y.y < map.x.y * map.y.x;
    return {map(a), Vec2(-along.y, along.x) * (mirrored ? -1.0f : 1.0f)};
}

Area RoundedArea(const Rect& rect, float radius, const Affine& map) {
    radius = std::min({radius, rect.size.x / 2, rect.size.y / 2});
    const int steps = radius > 0 ? kStepsPerCorner : 1;
    const Vec2 reach = rect.size * 0.5f - radius;
    Area area;
    for (int step = 0; step < 4 * steps; ++step) {
        const float angle = kPi / 2 * static_cast<float>(step) / static_cast<float>(steps);
        const Vec2 outward(std::cos(angle), std::sin(angle));
        const Vec2 touch = rect.center() + reach * glm::sign(outward) + outward * radius;
        area.push_back(HalfPlane::Beside(touch, touch + Vec2(-outward.y, outward.x) * 100.0f, map));
    }
    return area;
}

void ClipPolygon(Polygon polygon, const Area& inside, std::span<const Area> holes,
                 const std::function<void(const Polygon&)>& emit) {
    for (const HalfPlane& side : inside) Cut(polygon, side);
    if (polygon.size() < 3) return;
    if (holes.empty()) return emit(polygon);
    // Each side of the hole peels off a part that lies outside it.
    for (const HalfPlane& side : holes.front()) {
        // What lies beyond this side is clear of this hole and goes on to the remaining ones. The
        // Cut below leaves the rest for the next side, so the parts do not overlap, and what is
        // left after the last side is the hole itself and is dropped.
        ClipPolygon(polygon, {{side.point, -side.normal}}, holes.subspan(1), emit);
        Cut(polygon, side);
    }
}

}  // namespace quindle::ui
