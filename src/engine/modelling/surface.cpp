/*
 * Builds and reshapes a list of triangles in which each one carries its own three corners, so
 * neighbours share no points and one can change without the others. Strips and fans both go
 * through AddTriangle, which settles the winding from the corner normals. Flatten later takes its
 * normals from that winding, and Transform keeps the two in step. Slice and band numbers pass
 * unchanged through all later steps here.
 */
#include "engine/modelling/surface.h"

#include <algorithm>
#include <utility>

namespace quindle {
namespace {

Vec3 AreaNormal(const Surface::Triangle& triangle) {
    const auto& [a, b, c] = triangle.corners;
    return glm::cross(b.position - a.position, c.position - a.position);
}

}  // namespace

void Surface::AddTriangle(const Point& a, const Point& b, const Point& c, int slice, int band) {
    constexpr float kShortestEdge = 1e-5f;
    if (glm::distance(a.position, b.position) < kShortestEdge ||
        glm::distance(b.position, c.position) < kShortestEdge ||
        glm::distance(c.position, a.position) < kShortestEdge) {
        return;
    }
    Triangle triangle{{a, b, c}, slice, band};
    const Vec3 facing = AreaNormal(triangle);
    // Three corners can lie well apart and still be in one line, which the edge test cannot catch.
    if (glm::length(facing) < kShortestEdge * kShortestEdge) return;
    if (glm::dot(facing, a.normal + b.normal + c.normal) < 0) std::swap(triangle.corners[1], triangle.corners[2]);
    triangles.push_back(triangle);
}

// The strip is left open: n points give n - 1 quads, so a closed ring must repeat its first point
// at the end.
void Surface::AddStrip(std::span<const Point> from, std::span<const Point> to, int band) {
    for (int i = 0; i + 1 < std::ssize(from); ++i) {
        AddTriangle(from[i], to[i], to[i + 1], i, band);
        AddTriangle(from[i], to[i + 1], from[i + 1], i, band);
    }
}

void Surface::AddFan(std::span<const Point> loop, Vec3 normal, int band) {
    for (size_t i = 1; i + 1 < loop.size(); ++i) {
        AddTriangle({loop[0].position, normal}, {loop[i].position, normal}, {loop[i + 1].position, normal}, 0, band);
    }
}

void Surface::Transform(const Mat4& matrix) {
    const glm::mat3 linear(matrix);
    // The inverse transpose keeps normals upright under uneven scale. With x doubled, a slope
    // along (1, -1) runs along (2, -1), and its normal (1, 1) becomes (0.5, 1), still at a right
    // angle.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    const bool mirrors = glm::determinant(linear) < 0;
    for (Triangle& triangle : triangles) {
        for (Point& corner : triangle.corners) {
            corner.position = Vec3(matrix * Vec4(corner.position, 1));
            corner.normal = DirectionOr(forNormals * corner.normal, Vec3(0, 1, 0));
        }
        // Mirroring turns the winding round but not the normals, so two corners trade places to
        // make them agree again.
        if (mirrors) std::swap(triangle.corners[1], triangle.corners[2]);
    }
}

void Surface::Flatten() {
    for (Triangle& triangle : triangles) {
        const Vec3 normal = DirectionOr(AreaNormal(triangle), Vec3(0, 1, 0));
        for (Point& corner : triangle.corners) corner.normal = normal;
    }
}

void Surface::Subdivide(float length) {
    // Every long edge is halved whichever triangle it is reached from, so neighbours meet without cracks.
    std::vector<Triangle> pending = std::exchange(triangles, {});
    while (!pending.empty()) {
        const Triangle triangle = pending.back();
        pending.pop_back();
        const auto edge = [&](int i) {
            return glm::distance(triangle.corners[i].position, triangle.corners[(i + 1) % 3].position);
        };
        const int from = std::max({0, 1, 2}, [&](int a, int b) { return edge(a) < edge(b); });
        const int to = (from + 1) % 3;
        if (edge(from) <= length) {
            triangles.push_back(triangle);
            continue;
        }
        const Point &a = triangle.corners[from], &b = triangle.corners[to];
        const Point middle{(a.position + b.position) * 0.5f, DirectionOr(a.normal + b.normal, a.normal)};
        // Each half replaces one end of the longest edge with its middle, which keeps winding,
        // slice and band. With `length` 1, an edge of 3 is cut to 1.5 and then to 0.75.
        pending.emplace_back(triangle).corners[from] = middle;
        pending.emplace_back(triangle).corners[to] = middle;
    }
}

Bounds Surface::Extent() const {
    Bounds bounds;
    for (const Triangle& triangle : triangles) {
        for (const Point& corner : triangle.corners) bounds.Include(corner.position);
    }
    return bounds;
}

}  // namespace quindle
