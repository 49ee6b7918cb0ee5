/*
 * Turns a row of knots into quads that face the camera. Strip does the bounds and the painting,
 * and asks Knots() for positions and for how far along each one lies, which sets width and colour.
 * Line takes its knots from given points, Trail from marks it lays after each movement and drops
 * with age.
 */
#include "engine/render/lines.h"

#include "engine/render/canvas.h"

namespace quindle {

REGISTER_COMPONENT(Line);
REGISTER_COMPONENT(Trail);

void Strip::Describe(Fields& fields) {
    FIELDS(width, endWidth, color, endColor, texture, additive, order);
}

// Reaches out by the full width, though painting uses half to each side. Without knots the bounds
// stay empty and nothing is painted.
Bounds Strip::PaintedBounds() const {
    Bounds bounds;
    const Vec3 reach(std::max(width, endWidth.value_or(0)));
    for (const Knot& knot : Knots()) bounds.Include(Bounds::Around(knot.position, reach));
    return bounds;
}

void Strip::Paint(Canvas& canvas) {
    const std::vector<Knot> knots = Knots();
    const View& view = canvas.view();
    canvas.SetBlend(additive ? Blend::Add : Blend::Normal);
    CanvasVertex left, right;
    for (size_t i = 0; i < knots.size(); ++i) {
        const auto [position, along] = knots[i];
        // The direction runs from the knot before to the knot after, or from the knot itself at
        // either end. Neighbouring quads share the edge built from it, so bends have no gaps.
        const Vec3 run = knots[std::min(i + 1, knots.size() - 1)].position - knots[i > 0 ? i - 1 : 0].position;
        const Vec3 sight = view.focalLength > 0 ? Normalized(position - view.eye) : view.forward;
        // From width 0.4 to endWidth 0, a knot at 0.5 is 0.2 wide, so each side lies 0.1 out.
        const Vec3 half = Normalized(glm::cross(run, sight)) * Lerp(width, endWidth.value_or(width), along) / 2.0f;
        const Color32 shade = Color32::From(Lerp(color, endColor.value_or(color), along));
        const CanvasVertex nextLeft{position - half, {along, 0}, shade}, nextRight{position + half, {along, 1}, shade};
        if (i > 0) canvas.DrawQuad(texture.get(), {left, nextLeft, nextRight, right});
        left = nextLeft;
        right = nextRight;
    }
}

void Line::Describe(Fields& fields) {
    FIELDS(points, worldSpace);
    Strip::Describe(fields);
}

// Setting index 3 when there is one point fills 1 and 2 with the new point too.
void Line::SetPoint(size_t index, Vec3 point) {
    if (index >= points.size()) points.resize(index + 1, point);
    points[index] = point;
}

// Spaced by count, not by length: five points lie at 0, 0.25, 0.5, 0.75 and 1. Leaving early below
// two points also avoids dividing by zero.
std::vector<Strip::Knot> Line::Knots() const {
    std::vector<Knot> knots;
    if (points.size() < 2) return knots;
    for (const Vec3& point : points) {
        const float along = static_cast<float>(knots.size()) / (points.size() - 1);
        knots.push_back({worldSpace ? point : object()->ToWorld(point), along});
    }
    return knots;
}

void Trail::Describe(Fields& fields) {
    FIELDS(seconds, emitting, spacing);
    Strip::Describe(fields);
}

void Trail::Validate() const {
    Require(seconds > 0, "a trail must last for some time");
}

void Trail::OnAfterMovement() {
    // Starting again must not draw a line across the gap.
    if (emitting && !_wasEmitting) Clear();
    _wasEmitting = emitting;

    const float now = Time::Now();
    while (!_marks.empty() && now - _marks.back().time > seconds) _marks.pop_back();
    if (emitting && (_marks.empty() || Distance(_marks.front().position, Position()) >= spacing)) {
        _marks.push_front({Position(), now});
    }
}

// If emitting stays on while disabled, the check for starting again does not notice the gap, so
// the marks must go here.
void Trail::OnDisable() {
    Strip::OnDisable();
    Clear();
}

std::vector<Strip::Knot> Trail::Knots() const {
    std::vector<Knot> knots;
    if (_marks.empty()) return knots;
    // Joins the newest mark to the object, which may have moved less than the spacing since.
    // Testing _wasEmitting keeps old marks unjoined when emitting has only just been turned on.
    if (_wasEmitting && _marks.front().position != Position()) knots.push_back({Position(), 0});
    for (const Mark& mark : _marks) knots.push_back({mark.position, (Time::Now() - mark.time) / seconds});
    return knots;
}

}  // namespace quindle
