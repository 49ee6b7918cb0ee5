// How a world panel draws its children: those in view, from the farthest to the nearest.
#include <glm/gtc/matrix_transform.hpp>

#include "toolkit/drawing/painter.h"
#include "toolkit/world_panel.h"

namespace quindle::ui {
namespace {

// The children lie anywhere, and are culled one by one.
constexpr float kReach = 1e4f;
// Parts of an item may stick out of its box by this many units.
constexpr float kOverhang = 150;
// What is drawn on top is moved along the line of sight to this depth, where it looks the same.
constexpr float kOnTopDepth = 2;
constexpr float kLeastDensity = 0.125f;
constexpr float kGreatestDensity = 2;

struct Sign {
    Node* node;
    Mat4 toWorld;
    Vec3 center;
    float depth;
    bool onTop;
};

// Pixels to a unit at the sign, if it can be seen at all.
std::optional<float> DensityOf(const Sign& sign, const View& view) {
    if (sign.depth <= 0) return std::nullopt;
    const float density = Length(sign.toWorld[0]) * view.focalLength / sign.depth;
    const Vec4 clip = view.toClipSpace * Vec4(sign.center, 1);
    const Vec2 fromCenter = glm::abs(Vec2(clip) / clip.w) * view.size * 0.5f;
    const float radius = (glm::length(sign.node->size()) + kOverhang) * density;
    if (glm::any(glm::greaterThan(fromCenter - radius, view.size * 0.5f)) || density < kLeastDensity / 4)
        return std::nullopt;
    // Few densities, so that walking about makes few pictures.
    return std::clamp(std::exp2(std::ceil(2 * std::log2(density)) / 2), kLeastDensity, kGreatestDensity);
}

}  // namespace

Bounds WorldPanel::PaintedBounds() const {
    return Bounds::Around(Position(), Vec3(kReach));
}

void WorldPanel::Paint(Canvas& canvas) {
    if (!_root || !_root->isShown()) return;
    const View& view = canvas.view();
    std::vector<Sign> signs;
    for (Node* child : _root->children()) {
        if (!child->isShown() || !(view.layers >> (child->layer.value_or(object()->layer) & 31) & 1)) continue;
        const Mat4 toWorld = NodeToWorld(*child);
        const Vec3 center = toWorld * Vec4(child->size() * 0.5f, 0, 1);
        signs.push_back(
            {child, toWorld, center, view.DepthOf(center), child->As<Panel>() && child->As<Panel>()->onTop()});
    }
    std::ranges::stable_sort(
        signs, {}, [](const Sign& sign) { return std::tuple(sign.onTop, sign.node->sortingOrder(), -sign.depth); });

    for (Sign& sign : signs) {
        const std::optional<float> density = DensityOf(sign, view);
        if (!density) continue;
        if (sign.onTop && sign.depth > kOnTopDepth) {
            const Mat4 shrunk = glm::scale(glm::translate(Mat4(1), view.eye), Vec3(kOnTopDepth / sign.depth));
            sign.toWorld = glm::translate(shrunk, -view.eye) * sign.toWorld;
        }
        canvas.SetTransform(sign.toWorld);
        Painter::PaintInWorld(canvas, *sign.node, *density);
    }
}

}  // namespace quindle::ui
