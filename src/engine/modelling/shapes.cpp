/*
 * Turns one line into a surface by looking its kind up in a table of builders, which take their
 * own words from the line. Round shapes draw a profile of radius and height for Turned, which
 * spins it about the y axis; shapes cut from an outline go to Extruded, which gives them thickness
 * along z; both then turn the result to the axis asked for. Tubes and ribbons follow a path from
 * TakePath. Words vanish as they are taken, so sizes are read before points.
 */
#include "engine/modelling/shapes.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "engine/modelling/solids.h"

namespace quindle {
namespace {

using Profile = std::vector<Vec2>;

constexpr int kMostSegments = 256;

// Rounds to the nearest whole number and forces the result into the range from `fewest` to 256
// instead of refusing it: `seg=1` on a cylinder becomes 3.
int TakeCount(ShapeLine& line, std::string_view name, int fewest, float otherwise) {
    const int count = static_cast<int>(std::lround(line.TakeNumber(name).value_or(otherwise)));
    return std::clamp(count, fewest, kMostSegments);
}

// Small things get few sides: 6 at 10 cm, 12 at 1 m, 24 from 8 m up. An even count keeps stripes and mirrors tidy.
int TakeSides(ShapeLine& line, float diameter, float detail) {
    // Detail is applied after the clamp, so a large shape at detail 2 gets 48 sides. At 1 m and
    // detail 0.6 the wish is 7.2; half of it rounds to 4, which gives 8. A `seg` on the line
    // bypasses all this and may be odd.
    const float wanted = std::clamp(12 * std::cbrt(diameter), 6.0f, 24.0f) * detail;
    return TakeCount(line, "seg", 3, std::max(4.0f, 2 * std::round(wanted / 2)));
}

Surface Transformed(Surface surface, const Mat4& matrix) {
    surface.Transform(matrix);
    return surface;
}

// The matrix that sends the x, y and z axes to the three given directions.
Mat4 Axes(Vec3 x, Vec3 y, Vec3 z) {
    return Mat4(glm::mat3(x, y, z));
}

// Points on an ellipse, between two angles in degrees above its level middle.
void AddArc(Profile& profile, Vec2 centre, Vec2 radii, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::radians(glm::mix(from, to, static_cast<float>(step) / steps));
        const Vec2 point = centre + radii * Vec2(std::cos(angle), std::sin(angle));
        // Skips a point that repeats the one before, as where the two arcs of a capsule without a
        // straight part meet, so that no edge is without length.
        if (profile.empty() || glm::distance(profile.back(), point) > 1e-5f) profile.push_back(point);
    }
}

// Lathe turns about y only, so another axis is reached by moving the finished surface. The slices
// shrink in number with the arc to keep their width: 12 sides at `arc=90` make 3, and there are at
// least 2.
Surface Turned(ShapeLine& line, const Profile& profile, int sides) {
    const float degrees = std::clamp(line.TakeNumber("arc").value_or(360), 1.0f, 360.0f);
    const int slices = std::max(2, static_cast<int>(std::ceil(sides * degrees / 360)));
    Surface surface = solids::Lathe(profile, slices, degrees);
    switch (line.TakeAxis("axis").value_or('y')) {
        case 'x':
            return Transformed(std::move(surface), Axes(kUp, kRight, kForward));
        case 'z':
            return Transformed(std::move(surface), Axes(kRight, kForward, kUp));
        default:
            return surface;
    }
}

Surface Box(ShapeLine& line, float detail) {
    constexpr float kThinnestRounded = 0.25f, kUsualRounding = 0.12f, kLargestUsualRadius = 0.15f;
    constexpr float kTwoStepRadius = 0.2f;
    const Vec3 size = ToVec3(line.TakeSize(1, 3, "width,height,depth"));
    const float thinnest = std::min({size.x, size.y, size.z});
    const bool rounded = thinnest >= kThinnestRounded && detail >= 1;
    // A box 1 across gets a radius of 0.12, and the limit of 0.15 is reached at 1.25. Thin boxes,
    // and any box at a detail below 1, stay sharp unless `r` is given.
    const float radius =
        line.TakeNumber("r").value_or(rounded ? std::min(thinnest * kUsualRounding, kLargestUsualRadius) : 0);
    Surface box =
        solids::RoundedBox(size, radius, TakeCount(line, "seg", 1, radius * detail >= kTwoStepRadius ? 2 : 1));

    if (const auto top = line.TakeNumbers("top", 1, 2); top && thinnest > 0) {
        // The change of width from bottom to top, as a fraction: width 1 with `top=0.5` gives
        // -0.5, so the factor below falls from 1 at the bottom to 0.5 at the top. One number
        // serves both x and z. The test of `thinnest` keeps these divisions away from zero.
        const Vec2 narrowing = Vec2(top->front() / size.x, top->back() / size.z) - 1.0f;
        for (Surface::Triangle& triangle : box.triangles) {
            for (auto& [position, normal] : triangle.corners) {
                const Vec2 factor = 1.0f + narrowing * (position.y / size.y + 0.5f);
                // Tilts the normal to suit the slope, and must read the position before it is
                // narrowed. For a box 1 wide and high with `top=0.5`, the side at x = 0.5 gets y =
                // 0.25, as its wall moves in by 0.25 over a height of 1.
                normal.y -= glm::dot(Vec2(normal.x * position.x, normal.z * position.z), narrowing) / size.y;
                normal = DirectionOr(normal, kUp);
                position *= Vec3(factor.x, 1, factor.y);
            }
        }
    }
    return box;
}

// A sphere or a dome: a ball of diameter 1 from `lowestAngle` up, stretched to the line's size.
Surface Ball(ShapeLine& line, float detail, float lowestAngle) {
    const bool isDome = lowestAngle == 0;
    const ShapeLine::Numbers given = line.TakeSize(1, 3, "diameter, or diameter,height, or width,height,depth");
    const float usualHeight = isDome ? given[0] / 2 : given[0];
    const Vec3 size(given[0], given.size() > 1 ? given[1] : usualHeight, given.size() > 2 ? given[2] : given[0]);
    // TakeSize refuses negative sizes but lets zero through.
    if (std::min({size.x, size.y, size.z}) <= 0) throw ContentError("a size cannot be zero");

    const int sides = TakeSides(line, (size.x + size.y + size.z) / 3, detail);
    const int rings = TakeCount(line, "rings", isDome ? 1 : 2, isDome ? sides / 4.0f : sides / 2.0f);
    Profile profile;
    // Starting on the axis gives the dome its flat underside. Its arc is centred on the base and 1
    // high, so the dome fills the same height from -0.5 to 0.5 as the sphere and can take the same
    // stretch.
    if (isDome) profile.push_back({0, -0.5f});
    AddArc(profile, {0, isDome ? -0.5f : 0}, {0.5f, isDome ? 1 : 0.5f}, lowestAngle, 90, rings);
    const Mat4 stretch = glm::scale(Mat4(1), size);
    // Three sizes are measured along the model's own axes, so the stretch has to follow the turn
    // made in Turned. With one or two, the profile itself is scaled and the height runs along the
    // chosen axis.
    if (given.size() == 3) return Transformed(Turned(line, profile, sides), stretch);
    for (Vec2& point : profile) point *= Vec2(size);
    return Turned(line, profile, sides);
}

Surface Frustum(ShapeLine& line, float detail, bool pointed) {
    const ShapeLine::Numbers size = line.TakeSize(2, 2, "diameter,height");
    const float bottom = size[0] / 2, half = size[1] / 2;
    const float top = line.TakeNumber("top").value_or(pointed ? 0 : size[0]) / 2;
    const float bevel = std::min(line.TakeNumber("r").value_or(0), half);
    const float hole = line.TakeNumber("hole").value_or(0) / 2;
    const int bands = TakeCount(line, "rings", 1, 1);

    // Runs out from the hole along the underside, up the side and back in over the top, which
    // keeps the outside on the right as Lathe needs. `cyl 2,1 r=0.1` gives (0,-0.5), (0.9,-0.5),
    // (1,-0.4), (1,0.4), (0.9,0.5), (0,0.5).
    Profile profile{{hole, -half}};
    if (bevel > 0) profile.push_back({std::max(bottom - bevel, hole), -half});
    for (int band = 0; band <= bands; ++band) {
        const float t = static_cast<float>(band) / bands;
        // A pointed top has no bevel, so there the side runs on to the full height.
        profile.push_back({glm::mix(bottom, top, t), glm::mix(bevel - half, half - (top > 0 ? bevel : 0), t)});
    }
    if (bevel > 0 && top > 0) profile.push_back({std::max(top - bevel, hole), half});
    profile.push_back({hole, half});
    // Ending on the first point makes the profile closed for Lathe, which adds the wall of the
    // hole.
    if (hole > 0) profile.push_back(profile.front());
    // A cone without a hole has its tip twice by now, from the last band and from the end of the
    // top.
    profile.erase(std::unique(profile.begin(), profile.end()), profile.end());
    return Turned(line, profile, TakeSides(line, 2 * std::max(bottom, top), detail));
}

Surface Capsule(ShapeLine& line, float detail) {
    const ShapeLine::Numbers size = line.TakeSize(2, 2, "diameter,height");
    // The height includes the round ends: `capsule 0.5,2` has a radius of 0.25 and a straight part
    // from -0.75 to 0.75. A height below the diameter gives a plain ball.
    const float radius = size[0] / 2, straight = std::max(size[1] / 2 - radius, 0.0f);
    const int sides = TakeSides(line, size[0], detail);
    const int rings = TakeCount(line, "rings", 1, std::max(sides / 4, 2));
    Profile profile;
    AddArc(profile, {0, -straight}, Vec2(radius), -90, 0, rings);
    AddArc(profile, {0, straight}, Vec2(radius), 0, 90, rings);
    return Turned(line, profile, sides);
}

Surface Torus(ShapeLine& line, float detail) {
    const ShapeLine::Numbers size = line.TakeSize(2, 2, "diameter,thickness");
    const int rings = TakeCount(line, "rings", 3, size[1] * detail < 0.6f ? 6 : 8);
    Profile profile;
    // The full circle ends where it began, so Lathe treats it as closed. The diameter is measured
    // to the middle of the ring: `torus 2,0.5` is 2.5 across.
    AddArc(profile, {size[0] / 2, 0}, Vec2(size[1] / 2), 0, 360, rings);
    Surface torus = Turned(line, profile, TakeSides(line, size[0] * 2, detail));

    // However few its rings, a torus is meant to look round: share each normal between the faces that meet there.
    std::map<std::array<long, 3>, Vec3> normals;
    // Positions are compared in thousandths, because corners that meet, as at the seam of a full
    // turn, can differ in their last digits.
    const auto key = [](Vec3 p) {
        return std::array{std::lround(p.x * 1e3f), std::lround(p.y * 1e3f), std::lround(p.z * 1e3f)};
    };
    for (const Surface::Triangle& triangle : torus.triangles) {
        for (const auto& [position, normal] : triangle.corners)
            normals.try_emplace(key(position), 0).first->second += normal;
    }
    for (Surface::Triangle& triangle : torus.triangles) {
        for (auto& [position, normal] : triangle.corners) normal = DirectionOr(normals[key(position)], normal);
    }
    return torus;
}

Surface Disc(ShapeLine& line, float detail) {
    const float diameter = line.TakeSize(1, 1, "diameter")[0];
    const float hole = line.TakeNumber("hole").value_or(0);
    // Listing the rim before the hole makes the face point up; the other order would turn it down.
    return Turned(line, {{diameter / 2, 0}, {hole / 2, 0}}, TakeSides(line, diameter * 2, detail));
}

Surface Plane(ShapeLine& line, float) {
    const ShapeLine::Numbers size = line.TakeSize(1, 2, "width,depth");
    const float x = size.front() / 2, z = size.back() / 2;
    const Surface::Point corners[] = {{{-x, 0, -z}, {}}, {{x, 0, -z}, {}}, {{x, 0, z}, {}}, {{-x, 0, z}, {}}};
    Surface plane;
    plane.AddFan(corners, kUp, 0);
    return plane;
}

Profile TakeProfile(ShapeLine& line, size_t fewestPoints, bool closed) {
    // The points go through a Path, with z and width left at 0, because Smoothed works on that
    // type.
    solids::Path path;
    for (const auto& point : line.TakePoints(fewestPoints, 2, 2, "a,b a,b ...")) {
        path.emplace_back(point[0], point[1], 0, 0);
    }
    if (line.TakeFlag("smooth")) path = solids::Smoothed(path, TakeCount(line, "steps", 1, 3), closed);
    return {path.begin(), path.end()};
}

Surface Lathe(ShapeLine& line, float detail) {
    Profile profile = TakeProfile(line, 2, false);
    // An open profile is joined to the axis at both ends to get a floor and a lid: `1,0 1,2`
    // becomes 0,0 1,0 1,2 0,2. One that ends on its first point is a ring and stays as it is.
    if (profile.front() != profile.back()) {
        if (profile.front().x > 0) profile.insert(profile.begin(), {0, profile.front().y});
        if (profile.back().x > 0) profile.push_back({0, profile.back().y});
    }
    float area = 0, widest = 0;
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        area += (profile[i].x + profile[i + 1].x) * (profile[i + 1].y - profile[i].y);
        widest = std::max(widest, profile[i].x);
    }
    // The sum is positive when the outside is climbed. A profile listed from the top down comes
    // out negative and is reversed, or its normals would point inwards.
    if (area < 0) std::ranges::reverse(profile);
    return Turned(line, profile, TakeSides(line, widest * 2, detail));
}

Surface Extruded(ShapeLine& line, Profile outline, float depth, char axis) {
    if (const auto radius = line.TakeNumber("r")) {
        outline = solids::RoundCorners(outline, *radius, TakeCount(line, "seg", 1, 3));
    }
    Surface surface = solids::Extrude(std::move(outline), depth, line.TakeNumber("bevel").value_or(0));
    // The thickness lies along z at this point, so only the other two axes need a turn.
    switch (axis) {
        case 'x':
            return Transformed(std::move(surface), Axes(kForward, kUp, kRight));
        case 'y':
            return Transformed(std::move(surface), Axes(kRight, kForward, kUp));
        default:
            return surface;
    }
}

Surface Extrude(ShapeLine& line, float) {
    // The thickness has to be taken first, since TakePoints claims every bare list that is left.
    const float depth = line.TakeSize(1, 1, "thickness")[0];
    return Extruded(line, TakeProfile(line, 3, true), depth, line.TakeAxis("axis").value_or('z'));
}

Surface Wedge(ShapeLine& line, float) {
    const Vec3 half = ToVec3(line.TakeSize(1, 3, "width,height,depth")) / 2.0f;
    return Extruded(line, {{-half.z, -half.y}, {half.z, -half.y}, {half.z, half.y}}, half.x * 2, 'x');
}

Surface Roof(ShapeLine& line, float) {
    const Vec3 half = ToVec3(line.TakeSize(1, 3, "width,height,depth")) / 2.0f;
    const char ridge = line.TakeAxis("axis").value_or('z');
    // The roof fills the same box whichever of x and z the ridge follows: `roof 4,1,6` spans 4 and
    // is 6 long, and with `axis=x` it spans 6 and is 4 long.
    const float span = ridge == 'x' ? half.z : half.x, length = 2 * (ridge == 'x' ? half.x : half.z);
    return Extruded(line, {{-span, -half.y}, {span, -half.y}, {0, half.y}}, length, ridge);
}

Surface Star(ShapeLine& line, float) {
    const ShapeLine::Numbers size = line.TakeSize(2, 2, "diameter,thickness");
    const int corners = 2 * TakeCount(line, "points", 2, 5);
    const float inner = line.TakeNumber("inner").value_or(0.5f);
    Profile outline;
    for (int corner = 0; corner < corners; ++corner) {
        const float angle = glm::radians(360.0f * corner / corners);
        // Even corners lie on the full radius and odd ones at `inner` times it, starting straight
        // up. The order is clockwise, which solids::Extrude reverses.
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * size[0] / 2.0f * (corner % 2 ? inner : 1));
    }
    return Extruded(line, std::move(outline), size[1], line.TakeAxis("axis").value_or('z'));
}

solids::Path TakePath(ShapeLine& line, float width, bool closed, float detail) {
    const auto points = line.TakePoints(2, 3, 4, "x,y,z x,y,z ...");
    const float endWidth = line.TakeNumber("top").value_or(width);
    solids::Path path;
    for (const auto& point : points) {
        // Widths change evenly by point, not by distance: three points from 0.2 with `top=0.1` get
        // 0.2, 0.15 and 0.1. A fourth number on a point overrides this. There are at least two
        // points, so the divisor is not zero.
        const float usual = glm::mix(width, endWidth, static_cast<float>(path.size()) / (points.size() - 1));
        path.emplace_back(point[0], point[1], point[2], point.size() > 3 ? point[3] : usual);
    }
    // The flag is tested first so that it is taken even when two points make the path straight
    // anyway; otherwise `sharp` would be left over in the line.
    const bool straight = line.TakeFlag("sharp") || path.size() == 2;
    const int steps = TakeCount(line, "steps", 1, straight ? 1 : 3 * detail);
    if (!straight) return solids::Smoothed(path, steps, closed);

    solids::Path pieces;
    // Each stretch adds its start and the steps after it but not its end, which the next one adds.
    // With three points and `steps=2`, a closed path has 6 pieces and an open one 4, plus the last
    // point below.
    for (size_t i = 0; i + (closed ? 0 : 1) < path.size(); ++i) {
        for (int step = 0; step < steps; ++step) {
            pieces.push_back(glm::mix(path[i], path[(i + 1) % path.size()], static_cast<float>(step) / steps));
        }
    }
    if (!closed) pieces.push_back(path.back());
    return pieces;
}

Surface Tube(ShapeLine& line, float detail) {
    constexpr float kThinTube = 0.15f;
    const float diameter = line.TakeSize(1, 1, "diameter")[0];
    const bool closed = line.TakeFlag("closed");
    // A thin tube gets four sides at any detail. Others count as shapes half as wide: a diameter
    // of 1 at detail 1 gives 10 sides.
    const int sides = diameter < kThinTube ? TakeCount(line, "seg", 3, 4) : TakeSides(line, diameter / 2, detail);
    return solids::Tube(TakePath(line, diameter, closed, detail), sides, closed);
}

Surface Ribbon(ShapeLine& line, float detail) {
    const ShapeLine::Numbers size = line.TakeSize(1, 2, "width or width,thickness");
    const bool closed = line.TakeFlag("closed");
    return solids::Ribbon(TakePath(line, size[0], closed, detail), size.size() > 1 ? size[1] : 0, closed);
}

}  // namespace

Surface BuildShape(ShapeLine& line, float detail) {
    // Built once, on the first call. Sphere and dome differ only in the angle where the arc
    // starts, cylinder and cone only in the usual width of the top.
    static const std::map<std::string, Surface (*)(ShapeLine&, float)> kShapes = {
        {"box", Box},
        {"sphere", [](ShapeLine& words, float scale) { return Ball(words, scale, -90); }},
        {"dome", [](ShapeLine& words, float scale) { return Ball(words, scale, 0); }},
        {"cyl", [](ShapeLine& words, float scale) { return Frustum(words, scale, false); }},
        {"cone", [](ShapeLine& words, float scale) { return Frustum(words, scale, true); }},
        {"capsule", Capsule},
        {"torus", Torus},
        {"disc", Disc},
        {"plane", Plane},
        {"lathe", Lathe},
        {"extrude", Extrude},
        {"wedge", Wedge},
        {"roof", Roof},
        {"star", Star},
        {"tube", Tube},
        {"ribbon", Ribbon},
    };
    const auto shape = kShapes.find(line.kind());
    if (shape == kShapes.end()) throw ContentError("unknown shape \"{}\"", line.kind());
    return shape->second(line, detail);
}

}  // namespace quindle
