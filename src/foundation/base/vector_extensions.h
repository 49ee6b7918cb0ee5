// Shortcuts on vectors. The namespaces are inline: Flat(direction) is enough.
#pragma once

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace quindle {

inline namespace ZenkVector3Ext {

inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
inline Vec3 OnlyX(Vec3 v) {
    return {v.x, 0, 0};
}
inline Vec3 OnlyY(Vec3 v) {
    return {0, v.y, 0};
}
inline Vec3 XY2XZ(Vec2 v) {
    return {v.x, 0, v.y};
}
// 1 where a component is exactly 0, else 0.
inline Vec3 Mask01(Vec3 v) {
    return Vec3(glm::equal(v, Vec3(0)));
}

// -1, 0 or 1: by y, then z, then x, with NaN first.
inline int CompareToYZX(Vec3 a, Vec3 b) {
    for (const int axis : {1, 2, 0}) {
        if (std::isnan(a[axis]) != std::isnan(b[axis])) return std::isnan(a[axis]) ? -1 : 1;
        if (a[axis] < b[axis]) return -1;
        if (a[axis] > b[axis]) return 1;
    }
    return 0;
}

}  // namespace ZenkVector3Ext

inline namespace ZenkVector3 {

// How far along the line from a to b the value lies. Unlike the form for numbers, it is not clamped.
inline float InverseLerp(Vec3 a, Vec3 b, Vec3 value) {
    const float sqrLength = SqrLength(b - a);
    return sqrLength == 0 ? 0 : glm::dot(value - a, b - a) / sqrLength;
}

}  // namespace ZenkVector3

inline namespace ZenkRandomExt {

inline Vec3 RdmPos(const Bounds& box) {
    return {Random::Range(box.min.x, box.max.x), Random::Range(box.min.y, box.max.y),
            Random::Range(box.min.z, box.max.z)};
}

}  // namespace ZenkRandomExt

}  // namespace quindle
