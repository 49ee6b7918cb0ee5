// The bare geometry of one shape of a model, before it is coloured and placed.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace quindle {

struct Surface {
    struct Point {
        Vec3 position;
        Vec3 normal;
    };
    struct Triangle {
        std::array<Point, 3> corners;
        // Which slice round the shape, and which step along it, the triangle lies in. Stripes are coloured by these.
        int slice = 0;
        int band = 0;
    };

    // Drops a triangle without area and winds the others to face the way their normals do.
    void AddTriangle(const Point& a, const Point& b, const Point& c, int slice = 0, int band = 0);
    // Joins two rows of equally many points with quads.
    void AddStrip(std::span<const Point> from, std::span<const Point> to, int band);
    // Fills a flat, convex loop of points.
    void AddFan(std::span<const Point> loop, Vec3 normal, int band);

    void Transform(const Mat4& matrix);
    // Gives every triangle its own face normal, for a faceted look.
    void Flatten();
    // Splits triangles until no edge is longer than `length`, so that the shape can bend.
    void Subdivide(float length);
    Bounds Extent() const;

    std::vector<Triangle> triangles;
};

// The unit vector along `v`, or `fallback` for one too short to have a direction.
template <class V>
V DirectionOr(V v, V fallback) {
    const float length = glm::length(v);
    return length > 1e-12f ? v / length : fallback;
}

}  // namespace quindle
