/*
 * Builds surfaces by spinning a profile, thickening an outline or carrying a cross-section along a
 * path. Lathe and Extrude rely on the outside lying to the right of the line as it is walked;
 * Extrude reverses a clockwise outline itself, while Lathe uses its profile in the order given.
 * Tube and Ribbon place a section at each path point, whose fourth component is the width there,
 * and join neighbouring sections with strips; an open path gets end caps, a closed one a strip
 * back to the start. Smoothed and RoundCorners prepare the lines that the others consume.
 */
#include "engine/modelling/solids.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/content_error.h"

namespace quindle::solids {
namespace {

using Point = Surface::Point;
using Row = std::vector<Point>;

constexpr float kQuarterTurn = kPi / 2;
constexpr float kFullTurn = 4 * kQuarterTurn;
constexpr float kSmoothCornerCosine = 0.64f;  // faces that meet at less than 50 degrees are shaded as one

// Positive when `b` lies anticlockwise of `a`.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The outward normal of an anticlockwise outline, or of a profile that climbs its outside: from
// (0,0) to (0,1) it is (1,0).
Vec2 RightOf(Vec2 from, Vec2 to) {
    return DirectionOr(Vec2(to.y - from.y, from.x - to.x), Vec2(1, 0));
}

// The normals at the start and the end of edge `i` of a line. At a smooth corner the longer edge counts for more, so
// that a wide face stays flat and the narrow bevel beside it does the turning.
std::pair<Vec2, Vec2> EdgeNormals(const std::vector<Vec2>& line, int i, bool closed) {
    const int count = static_cast<int>(line.size());
    const auto at = [&](int index) { return line[(index + count) % count]; };
    const auto weighted = [&](int edge) {
        const Vec2 span = at(edge + 1) - at(edge);
        // The weight is the squared length, so a wall of 1 beside a bevel of 0.1 counts a hundred
        // times as much.
        return RightOf(at(edge), at(edge + 1)) * glm::dot(span, span);
    };
    const Vec2 own = RightOf(at(i), at(i + 1));
    const auto joined = [&](int other) {
        // The two ends of an open line have no neighbour to blend with. A closed line must come
        // without its repeated last point, since `at` already wraps around.
        if (!closed && (other < 0 || other + 1 >= count)) return own;
        if (glm::dot(own, RightOf(at(other), at(other + 1))) < kSmoothCornerCosine) return own;
        return DirectionOr(weighted(i) + weighted(other), own);
    };
    return {joined(i - 1), joined(i + 1)};
}

// Cuts an anticlockwise outline into triangles by clipping ears.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline) {
    constexpr float kStraight = 1e-7f;
    // The indices of the corners not yet cut off, in order. Each round removes one, so an outline
    // of 5 corners gives 3 triangles.
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](size_t i) {
        const std::array corner = cornerAt(i);
        const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        const float turn = Cross(b - a, c - b);
        // An almost straight corner is cut at once, as its triangle covers next to nothing; a
        // corner that turns clockwise is hollow and cannot be an ear.
        if (turn < kStraight) return turn > -kStraight;
        return std::ranges::none_of(left, [&](int other) {
            const Vec2 p = outline[other];
            // Corners that share a position with the ear's own do not block it, so an outline may
            // touch itself at a point.
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        });
    };

    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        size_t ear = 0;
        while (ear < left.size() && !isEar(ear)) ++ear;
        if (ear == left.size()) throw ContentError("the outline crosses itself");
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
    constexpr float kSharpestMitre = 0.4f;
    std::vector<Vec2> inset;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 before = RightOf(outline[(i + outline.size() - 1) % outline.size()], outline[i]);
        const Vec2 outward = DirectionOr(before + RightOf(outline[i], outline[(i + 1) % outline.size()]), before);
        // Dividing by the cosine keeps the moved edges at the full distance: a square corner
        // shifts by 1.41 times it. The limit stops a sharp corner at 2.5 times. One point comes
        // out for each corner, in order, and Extrude pairs them by index.
        inset.push_back(outline[i] - outward * distance / std::max(glm::dot(outward, before), kSharpestMitre));
    }
    return inset;
}

Vec4 PathPoint(const Path& path, int index, bool closed) {
    const int count = static_cast<int>(path.size());
    // A closed path wraps around, which also serves indices just below zero; an open one repeats
    // its end point.
    return path[closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
}

Vec3 PathDirection(const Path& path, int index, bool closed) {
    const Vec3 here(PathPoint(path, index, closed));
    // At an open end the neighbour is the end point itself, so one of the two differences is zero
    // and the other sets the direction.
    const Vec3 arriving = DirectionOr(here - Vec3(PathPoint(path, index - 1, closed)), Vec3(0));
    const Vec3 leaving = DirectionOr(Vec3(PathPoint(path, index + 1, closed)) - here, Vec3(0));
    return DirectionOr(arriving + leaving, Vec3(0, 0, 1));
}

// How much wider a cross-section must be at a corner for the straight parts to keep their width.
float Mitre(const Path& path, int index, bool closed) {
    constexpr float kSharpestMitre = 0.6f;
    const Vec3 along = PathDirection(path, index, closed);
    const Vec3 leaving(PathPoint(path, index + 1, closed) - PathPoint(path, index, closed));
    // For a right-angled bend the cosine is 0.71 and the section grows by 1.41; the limit holds it
    // to 1.67 at sharper ones.
    return 1 / std::max(glm::dot(along, DirectionOr(leaving, along)), kSharpestMitre);
}

// The direction across a path nearest to `previous`, so that the cross-section does not twist on the way.
Vec3 Across(Vec3 along, Vec3 previous) {
    const Vec3 kept = previous - along * glm::dot(previous, along);
    // Almost nothing is kept when the path turns to run along `previous`, and a level direction is
    // used instead.
    return glm::length(kept) > 1e-3f ? glm::normalize(kept) : DirectionOr(glm::cross(Vec3(0, 1, 0), along), previous);
}

}  // namespace

Surface RoundedBox(Vec3 size, float radius, int steps) {
    // A radius beyond half the thinnest side would turn `inner` negative. Without a radius the box
    // is a plain extrusion.
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    if (radius <= 0) {
        const Vec2 half = Vec2(size) / 2.0f;
        return Extrude({-half, {half.x, -half.y}, half, {-half.x, half.y}}, size.z, 0);
    }
    const Vec3 inner = size / 2.0f - radius;
    // One closed loop around the box at a given latitude, on the lower or upper half. Each corner
    // includes both ends of its quarter turn, so the straight stretch between two corners has the
    // same normal at both ends and looks flat.
    const auto ring = [&](float latitude, float side) {
        const Vec2 kCorners[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
        Row row;
        for (int corner = 0; corner < 4; ++corner) {
            for (int step = 0; step <= steps; ++step) {
                const float angle = (corner + static_cast<float>(step) / steps) * kQuarterTurn;
                const Vec3 normal(std::sin(angle) * std::cos(latitude), std::sin(latitude) * side,
                                  std::cos(angle) * std::cos(latitude));
                row.push_back({inner * Vec3(kCorners[corner].x, side, kCorners[corner].y) + normal * radius, normal});
            }
        }
        row.push_back(row.front());
        return row;
    };

    Surface surface;
    // The upright walls join the two loops at latitude 0. The loop below then rounds off each half
    // up to latitude 90, where the fan fills in the flat face.
    surface.AddStrip(ring(0, -1), ring(0, 1), 0);
    for (const float side : {-1.0f, 1.0f}) {
        for (int step = 0; step < steps; ++step) {
            surface.AddStrip(ring(kQuarterTurn * step / steps, side), ring(kQuarterTurn * (step + 1) / steps, side), 0);
        }
        surface.AddFan(ring(kQuarterTurn, side), {0, side, 0}, 0);
    }
    return surface;
}

Surface Lathe(const std::vector<Vec2>& profile, int slices, float degrees) {
    // A profile whose ends meet is a ring. `line` leaves out the repeated point so that
    // EdgeNormals can wrap, while the strips below still run over all of `profile`.
    const bool closed = profile.size() > 2 && glm::distance(profile.front(), profile.back()) < 1e-5f;
    const std::vector<Vec2> line(profile.begin(), profile.end() - (closed ? 1 : 0));
    const auto ring = [&](Vec2 point, Vec2 normal) {
        // The pole of a rounded end faces along the axis; the tip of a cone keeps the normal of its side.
        constexpr float kRoundedPole = 0.9f;
        if (point.x < 1e-5f && std::abs(normal.y) > kRoundedPole) normal = {0, glm::sign(normal.y)};
        Row row;
        for (int slice = 0; slice <= slices; ++slice) {
            const float angle = glm::radians(degrees) * slice / slices;
            const auto turned = [&](Vec2 v) { return Vec3(v.x * std::sin(angle), v.y, v.x * std::cos(angle)); };
            row.push_back({turned(point), turned(normal)});
        }
        return row;
    };

    Surface surface;
    for (int i = 0; i + 1 < std::ssize(profile); ++i) {
        // Each edge makes its own two rings, because at a sharp corner the same point needs a
        // different normal for each edge.
        const auto [startNormal, endNormal] = EdgeNormals(line, i, closed);
        surface.AddStrip(ring(profile[i], startNormal), ring(profile[i + 1], endNormal), i);
    }
    if (degrees < 360) {
        // A partial turn leaves two open cuts, each filled with the shape of the profile. The
        // solid grows from angle 0 towards larger angles, so the first cut faces backwards and the
        // second forwards.
        for (const auto& [angle, facing] : {std::pair{0.0f, -1.0f}, std::pair{glm::radians(degrees), 1.0f}}) {
            Row cut;
            for (const Vec2& p : line) cut.push_back({{p.x * std::sin(angle), p.y, p.x * std::cos(angle)}, {}});
            surface.AddFan(cut, Vec3(std::cos(angle), 0, -std::sin(angle)) * facing, 0);
        }
    }
    return surface;
}

Surface Extrude(std::vector<Vec2> outline, float depth, float bevel) {
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    // Triangulate and RightOf both need an anticlockwise outline, and a negative sum means a
    // clockwise one. Repeated points have to be gone by now, as they would make edges without
    // length.
    if (area < 0) std::ranges::reverse(outline);

    bevel = std::min(bevel, depth / 2);
    const std::vector<Vec2> face = Inset(outline, bevel);
    // A depth of 1 with a bevel of 0.1 puts the faces at 0.5 and the ends of the wall at 0.4. The
    // bevel is at most half the depth, so the walls cannot pass each other.
    const float faceZ = depth / 2, wallZ = faceZ - bevel;
    Surface surface;
    // The outline is cut up before the inset, and its indices are then used on `face`, which has
    // the same corners in the same order.
    for (const auto& [a, b, c] : Triangulate(outline)) {
        for (const float side : {-1.0f, 1.0f}) {
            const auto onFace = [&](int i) { return Point{{face[i], faceZ * side}, {0, 0, side}}; };
            surface.AddTriangle(onFace(a), onFace(b), onFace(c));
        }
    }
    for (int i = 0; i < std::ssize(outline); ++i) {
        const int next = (i + 1) % static_cast<int>(outline.size());
        const std::pair normals = EdgeNormals(outline, i, true);
        const auto wall = [&](float side) {
            return Row{{{outline[i], wallZ * side}, {normals.first, 0}},
                       {{outline[next], wallZ * side}, {normals.second, 0}}};
        };
        surface.AddStrip(wall(-1), wall(1), 1);
        for (const float side : {-1.0f, 1.0f}) {
            // The rim has the normal of the face and the end of the wall that of the wall, so the
            // shading of the bevel runs from one to the other.
            const Row rim{{{face[i], faceZ * side}, {0, 0, side}}, {{face[next], faceZ * side}, {0, 0, side}}};
            surface.AddStrip(wall(side), rim, 0);
        }
    }
    return surface;
}

Surface Tube(const Path& path, int sides, bool closed) {
    const int count = static_cast<int>(path.size());
    std::vector<Row> rings;
    Vec3 across(1, 0, 0);
    for (int i = 0; i < count; ++i) {
        const Vec3 along = PathDirection(path, i, closed);
        across = Across(along, across);
        Row& ring = rings.emplace_back();
        for (int side = 0; side <= sides; ++side) {
            // The half step turns flat sides, not edges, towards `across`: with 4 sides the first
            // corner is at 45 degrees. The remainder makes the last point repeat the first
            // exactly.
            const float angle = kFullTurn * (side % sides + 0.5f) / sides;
            const Vec3 normal = across * std::cos(angle) + glm::cross(along, across) * std::sin(angle);
            ring.push_back({Vec3(path[i]) + normal * path[i].w / 2.0f, normal});
        }
    }

    Surface surface;
    for (int i = 0; i + 1 < count; ++i) surface.AddStrip(rings[i], rings[i + 1], i);
    if (closed) {
        // A loop that leaves its plane comes back turned, so the last ring joins the nearest side of the first.
        Row first(rings.front().begin(), rings.front().end() - 1);
        // Measures how well a point of the first ring lines up with the start of the last ring.
        // The ring is rotated without its repeated point, which is added again afterwards;
        // rotating it in place would leave a double point in the middle.
        const auto likeness = [&](const Point& point) { return glm::dot(point.normal, rings.back()[0].normal); };
        std::ranges::rotate(first, std::ranges::max_element(first, {}, likeness));
        first.push_back(first.front());
        surface.AddStrip(rings.back(), first, count - 1);
    } else {
        surface.AddFan(rings.front(), -PathDirection(path, 0, false), 0);
        surface.AddFan(rings.back(), PathDirection(path, count - 1, false), count - 2);
    }
    return surface;
}

Surface Ribbon(const Path& path, float thickness, bool closed) {
    // Each section lists the two ends of the top, the underside, the left edge and the right edge.
    std::vector<Row> sections;
    Vec3 right(1, 0, 0);
    for (int i = 0; i < std::ssize(path); ++i) {
        const Vec3 along = PathDirection(path, i, closed);
        const Vec3 level = DirectionOr(glm::cross(Vec3(0, 1, 0), along), right);
        // Where a path passes the vertical, as in a loop, the level direction flips to the other
        // side. Turning it back keeps the ribbon from twisting: heading +z gives +x, and heading
        // -z over the top would give -x.
        const bool overTheTop = i > 0 && glm::dot(level, right) < -0.5f;
        right = overTheTop ? -level : level;
        // The path runs along the top of the ribbon and the thickness hangs below it.
        const Vec3 up = glm::cross(along, right), down = -up * thickness;
        const Vec3 half = right * path[i].w / 2.0f * Mitre(path, i, closed);
        const Vec3 a = Vec3(path[i]) - half, b = Vec3(path[i]) + half;
        sections.push_back({{a, up},
                            {b, up},
                            {a + down, -up},
                            {b + down, -up},
                            {a, -right},
                            {a + down, -right},
                            {b, right},
                            {b + down, right}});
    }
    if (closed) sections.push_back(sections.front());

    Surface surface;
    for (int i = 0; i + 1 < std::ssize(sections); ++i) {
        // The points of a section come in pairs, one pair for each of the four faces, so that
        // every face keeps its own normals along the sharp edges.
        for (size_t face = 0; face < sections[i].size(); face += 2) {
            surface.AddStrip(std::span(sections[i]).subspan(face, 2), std::span(sections[i + 1]).subspan(face, 2), i);
        }
    }
    if (!closed) {
        // Puts the four corners in order around the end; as stored, the underside runs left to
        // right like the top, and the fan would cross itself.
        const auto end = [](const Row& section) { return Row{section[0], section[1], section[3], section[2]}; };
        const int last = static_cast<int>(path.size()) - 1;
        surface.AddFan(end(sections.front()), -PathDirection(path, 0, false), 0);
        surface.AddFan(end(sections.back()), PathDirection(path, last, false), last - 1);
    }
    return surface;
}

Path Smoothed(const Path& points, int steps, bool closed) {
    Path curve;
    for (int i = 0; i < std::ssize(points) - (closed ? 0 : 1); ++i) {
        const Vec4 before = PathPoint(points, i - 1, closed), from = points[i];
        const Vec4 to = PathPoint(points, i + 1, closed), after = PathPoint(points, i + 2, closed);
        // Tangents are shared out by length, or a short piece beside a long one would overshoot.
        const auto length = [](Vec4 a, Vec4 b) { return std::max(glm::distance(Vec3(a), Vec3(b)), 1e-6f); };
        // The 1e-6 floor in `length` keeps the two divisions below from zero where points
        // coincide, as they do beyond an open end.
        const float own = length(from, to);
        const Vec4 leaving = (to - before) * own / (length(before, from) + own);
        const Vec4 arriving = (after - from) * own / (own + length(to, after));
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps, u = 1 - t;
            // A cubic curve that passes through the given points; it works on all four components,
            // so widths are smoothed too. At t = 0.5 it is the midpoint plus an eighth of
            // `leaving` minus an eighth of `arriving`. The end of a stretch is left to the next
            // one, or to the last point added below.
            curve.push_back(glm::mix(from, to, t * t * (3 - 2 * t)) + leaving * t * u * u - arriving * t * t * u);
        }
    }
    if (!closed) curve.push_back(points.back());
    return curve;
}

std::vector<Vec2> RoundCorners(const std::vector<Vec2>& outline, float radius, int steps) {
    constexpr float kMostOfAnEdge = 0.49f;
    std::vector<Vec2> rounded;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 corner = outline[i];
        const auto towards = [&](Vec2 other) {
            // The radius is measured along the edge from the corner. Two curves on one edge stop
            // short of each other: on an edge of 1 a radius of 0.8 is held to 0.49, which leaves
            // 0.02 between them.
            return glm::mix(corner, other, std::min(radius / glm::distance(corner, other), kMostOfAnEdge));
        };
        const Vec2 from = towards(outline[(i + outline.size() - 1) % outline.size()]);
        const Vec2 to = towards(outline[(i + 1) % outline.size()]);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // A curve from `from` to `to` that is pulled towards the corner without reaching it.
            // Each corner becomes steps + 1 points, so a square with 3 steps has 16, and a single
            // step simply cuts the corner off.
            rounded.push_back(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
        }
    }
    return rounded;
}

}  // namespace quindle::solids
