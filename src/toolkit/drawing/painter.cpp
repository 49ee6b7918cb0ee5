/*
 * Turns a tree of nodes into triangles on a canvas. Draw works out a node's state from its
 * parent's and calls the node's Paint, which calls back into the painter, and for a panel
 * DrawChildren leads to Draw again. Pictures end up in DrawQuad, which maps the corners, clips
 * them by the masks and holes in force, and passes them to Emit. State, masks and holes act as
 * stacks: whoever changes them restores them before its siblings are drawn.
 */
#include "toolkit/drawing/painter.h"

#include "engine/core/frame_loop.h"
#include "engine/platform/display.h"
#include "engine/render/renderer.h"
#include "toolkit/stage.h"

namespace quindle::ui {
namespace {

// Pictures are made at only these multiples of the usual density, so that a node that grows reuses them.
constexpr float kDensitySteps[] = {0.25f, 0.5f, 1, 1.5f, 2, 3};
constexpr float kTolerableEnlargement = 1.25f;
constexpr float kFaintest = 0.004f;

}  // namespace

AT_STARTUP(Renderer::SetOverlay(&Painter::PaintStage));

void Panel::Paint(Painter& painter) {
    painter.DrawChildren(*this);
}

void Painter::PaintStage(Canvas& canvas) {
    Stage& stage = *Stage::inst();
    stage.SetScreenSize(Display::size());
    Painter(canvas, stage.pixelScale(), true).Draw(stage, stage.LocalToParent());
    canvas.Flush();
    // Tidy may empty the atlas, so it waits until the triangles that point to its textures have
    // been flushed.
    Atlas::inst().Tidy();
}

void Painter::PaintInWorld(Canvas& canvas, Node& node, float density) {
    Painter(canvas, density, false).Draw(node, {});
}

void Painter::Draw(Node& node, const Affine& map) {
    const State outer = _state;
    // Tint and alpha multiply down the tree, while being grayed or gliding holds for the whole
    // subtree once a node sets it.
    _state = {map, outer.color * node.tint(), outer.grayed || node.grayed(), outer.gliding || node.offset() != Vec2(0)};
    _state.color.a *= node.alpha();
    if (node.isShown() && _state.color.a > kFaintest && map.x != Vec2(0) && map.y != Vec2(0)) node.Paint(*this);
    _state = outer;
}

void Painter::DrawChildren(Panel& panel) {
    panel.Arrange();
    const size_t outerSides = _inside.size();
    if (panel.clip()) {
        // The sides are stored after mapping, so they hold for descendants under any map of their
        // own, and nested masks simply add theirs.
        std::ranges::copy(RoundedArea({{}, panel.size()}, *panel.clip(), _state.map), std::back_inserter(_inside));
    }
    const Affine content = _state.map * Affine{.shift = panel.contentShift()};

    // Only a shown direct child counts, because the loop below must meet it to pop its area again.
    // Children before it are cut by it, those after it are not, and the hole itself is not drawn.
    Node* hole = panel.hole() && panel.hole()->isShown() && panel.hole()->parent() == &panel ? panel.hole() : nullptr;
    if (hole) {
        const Graphic* shape = hole->As<Graphic>();
        const float radius = shape && shape->boxLook() ? shape->boxLook()->radius : 0;
        _holes.push_back(RoundedArea({{}, hole->size()}, radius, content * hole->LocalToParent()));
    }
    for (Node* child : panel.children()) {
        if (child == hole) {
            _holes.pop_back();
        } else if (child->isShown()) {
            Draw(*child, content * child->LocalToParent());
        }
    }
    _inside.resize(outerSides);
}

float Painter::Density() const {
    // On the screen the map already contains the density, so it is divided out. With a density of
    // 2 and a node enlarged 1.3 times, the scale is 1.3, which is over 1.25, so the step is 1.5
    // and the result 3.
    const float scale = std::max(glm::length(_state.map.x), glm::length(_state.map.y)) / (_onScreen ? _density : 1);
    for (const float step : kDensitySteps) {
        if (scale <= step * kTolerableEnlargement) return _density * step;
    }
    return _density * *std::rbegin(kDensitySteps);
}

Vec2 Painter::Snapped(Vec2 point) const {
    const Affine& map = _state.map;
    if (!_onScreen || _state.gliding || map.x != Vec2(_density, 0) || map.y != Vec2(0, _density)) return point;
    // Rounds on the canvas and goes back to the node's units: with density 2 and a shift of 0.3, 3
    // maps to 6.3, rounds to 6 and returns as 2.85.
    return (glm::round(map(point)) - map.shift) / _density;
}

void Painter::DrawQuad(const AtlasSprite& sprite, const Rect& rect, const Gradient& colors) {
    if (!sprite.texture || rect.size.x <= 0 || rect.size.y <= 0) return;
    const auto corner = [&](float x, float y) {
        return Corner{_state.map(rect.position + rect.size * Vec2(x, y)),
                      sprite.uv.position + sprite.uv.size * Vec2(x, y),
                      (y == 0 ? colors.top : colors.bottom) * _state.color};
    };
    const Corner corners[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    if (_inside.empty() && _holes.empty()) return Emit(sprite.texture, corners);
    ClipPolygon({std::begin(corners), std::end(corners)}, _inside, _holes,
                [&](const Polygon& part) { Emit(sprite.texture, part); });
}

void Painter::Emit(const Texture* texture, std::span<const Corner> corners) {
    static std::vector<CanvasVertex> vertices;
    static std::vector<std::uint16_t> fan;
    vertices.clear();
    fan.clear();
    for (const Corner& corner : corners)
        vertices.push_back({Vec3(corner.position, 0), corner.uv, Color32::From(corner.color)});
    // A fan is enough because the parts are convex: four corners give 0 1 2 and 0 2 3.
    for (std::uint16_t i = 2; i < corners.size(); ++i) fan.insert(fan.end(), {0, std::uint16_t(i - 1), i});
    _canvas.SetGrayed(_state.grayed);
    _canvas.DrawTriangles(texture, vertices, fan);
}

}  // namespace quindle::ui
