/*
 * Sorts what one view may show into the lists that a frame is drawn from. The constructor turns
 * the view's clip matrix into six planes, and each Add method tests what it is given against them
 * and against distance before it keeps it. A mesh section can end up as a caster, as an item with
 * its instance, or as both, since its shadow may be in view when it is not. The lists hold
 * pointers to meshes, sections, materials and drawables, so those must outlive the list.
 */
#include "engine/render/draw_list.h"

namespace quindle {
namespace {

constexpr float kSmallestRadiusInPixels = 1;
// How far the shadow of something in the air may lie from it and still be looked for.
constexpr float kShadowReach = 6;
// From this far, what has many more triangles than pixels is left out: a full park, seen from a level, is mostly such.
constexpr float kFineDetailDistance = 85;
constexpr float kMostTrianglesPerSquaredRadius = 1.2f;

const Material& PlainMaterial() {
    static const Material kPlain;
    return kPlain;
}

// A negative cellU belongs to every cell. Otherwise cell.x and cell.y are the size and cell.z and
// cell.w the corner: (0.25, 0.25, 0.5, 0) takes cellU from 0.5 to 0.75 and cellV from 0 to 0.25,
// both ends included.
bool IsChosen(const Finish& finish, Vec4 cell) {
    return finish.cellU < 0 || (finish.cellU >= cell.z && finish.cellU <= cell.z + cell.x && finish.cellV >= cell.w &&
                                finish.cellV <= cell.w + cell.y);
}

// With radius 2, focal length 800 and depth 100 the radius covers 16 pixels, so a section of more
// than 1.2 * 256 = 307 triangles is dropped.
bool IsTooFineToSee(const MeshSection& section, const View& view, float depth, float radius) {
    if (depth < kFineDetailDistance || view.focalLength <= 0) return false;
    const float pixels = radius * view.focalLength / depth;
    return section.indexCount / 3 > kMostTrianglesPerSquaredRadius * pixels * pixels;
}

}  // namespace

DrawList::DrawList(const View& view, const Weather& weather) : view(view), weather(weather) {
    const Mat4 rows = glm::transpose(view.toClipSpace);
    for (int i = 0; i < 6; ++i) {
        // A point in view has x, y and z between -w and w in clip space. Planes 0 and 1 are thus w
        // + x and w - x, 2 and 3 do the same for y, 4 and 5 for z.
        const Vec4 plane = rows[3] + rows[i / 2] * (i % 2 ? -1.0f : 1.0f);
        _planes[i] = plane / Length(plane);
    }
}

void DrawList::AddMesh(const Mesh& mesh, const Mat4& matrix, const Appearance& appearance) {
    if (appearance.tint.a <= 0) return;
    const glm::mat3 linear(matrix);
    // The longest column counts: scales of 1, 3 and 2 make the radius three times as large.
    const float scale = std::sqrt(std::max({SqrLength(linear[0]), SqrLength(linear[1]), SqrLength(linear[2])}));
    for (const MeshSection& section : mesh.sections()) {
        const Vec3 center = matrix * Vec4(section.bounds.center(), 1);
        const float radius = Length(section.bounds.extents()) * scale;
        const float depth = view.DepthOf(center);
        const bool casts =
            section.shadowIndexCount > 0 && appearance.shadows != Shadows::Off && depth - radius < kShadowDistance;
        // A first, loose test. With radius 2 a caster passes up to 9 outside a plane, anything
        // else up to 4.
        if (!IsInSight(center, casts ? radius * 1.5f + kShadowReach : radius * 2)) continue;

        const Material* material = section.material ? section.material.get() : appearance.material.get();
        if (!material) material = &PlainMaterial();
        if (IsLostInDistance(depth, radius, material->haze) || !IsChosen(section.finish, appearance.cell)) continue;
        if (depth - radius > material->range || IsTooFineToSee(section, view, depth, radius)) continue;
        // This must come before the box test below, which would drop casters that stand out of
        // view.
        if (casts) casters.push_back({&mesh, &section, matrix});

        // A bulge carries the surface outside its bounds.
        const Vec3 half = section.bounds.extents() * (material->bulge ? 2.0f : 1.0f);
        if (appearance.shadows == Shadows::Only ||
            !IsBoxInSight(center, {linear[0] * half.x, linear[1] * half.y, linear[2] * half.z})) {
            continue;
        }
        const bool transparent = section.finish.transparent || material->transparent || appearance.tint.a < 1;
        // The index is read before the instance is added, so it names the one pushed below. Items
        // can then be reordered without losing their instance.
        items.push_back({{&section, &mesh, material, glm::determinant(linear) < 0, transparent},
                         transparent ? depth : depth + radius,
                         static_cast<uint32_t>(instances.size())});
        const Mat4 rows = glm::transpose(matrix);
        instances.push_back({{rows[0], rows[1], rows[2]}, appearance.tint.rgba(), appearance.cell});
    }
}

void DrawList::AddPainted(PaintedDrawable& drawable) {
    const Bounds bounds = drawable.PaintedBounds();
    if (bounds.IsEmpty()) return;
    const float depth = view.DepthOf(bounds.center()), radius = Length(bounds.extents());
    if (IsInSight(bounds.center(), radius) && !IsLostInDistance(depth, radius, 1)) {
        painted.push_back({&drawable, depth});
    }
}

void DrawList::AddBlob(Vec3 position, float radius) {
    if (view.DepthOf(position) < kShadowDistance && IsInSight(position, radius + kShadowReach)) {
        blobs.push_back({position, radius});
    }
}

bool DrawList::IsInSight(Vec3 center, float radius) const {
    return std::ranges::all_of(_planes, [&](Vec4 plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
}

// Multiplying from the left gives the plane normal's dot product with each half axis. The sum of
// their absolute values is how far the box reaches towards the plane, which for a long thin box is
// much less than its sphere's radius.
bool DrawList::IsBoxInSight(Vec3 center, const glm::mat3& halfAxes) const {
    return std::ranges::all_of(_planes, [&](Vec4 plane) {
        const Vec3 reach = glm::abs(Vec3(plane) * halfAxes);
        return glm::dot(plane, Vec4(center, 1)) >= -(reach.x + reach.y + reach.z);
    });
}

bool DrawList::IsLostInDistance(float depth, float radius, float haze) const {
    if (view.focalLength <= 0) return false;
    return (haze >= 1 && depth - radius > weather.hazeEnd) ||
           radius * view.focalLength < depth * kSmallestRadiusInPixels;
}

}  // namespace quindle
