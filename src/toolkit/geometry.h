// Flat geometry for the interface, with y pointing down.
#pragma once

#include "engine/core/math.h"

namespace quindle::ui {

struct Rect {
    Vec2 position;
    Vec2 size;

    static Rect Between(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::abs(b - a)}; }
    Vec2 end() const { return position + size; }
    Vec2 center() const { return position + size * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= position.x && point.y >= position.y && point.x < end().x && point.y < end().y;
    }
};

// Maps a point to shift + x * point.x + y * point.y.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 shift;

    Vec2 operator()(Vec2 point) const { return shift + x * point.x + y * point.y; }
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.shift)};
    }
    // A flattened node has no inside: every point maps far away from it.
    Vec2 Unmap(Vec2 point) const {
        const float area = x.x * y.y - x.y * y.x;
        if (area == 0) return Vec2(-1e9f);
        point -= shift;
        return Vec2(point.x * y.y - point.y * y.x, point.y * x.x - point.x * x.y) / area;
    }
};

}  // namespace quindle::ui
