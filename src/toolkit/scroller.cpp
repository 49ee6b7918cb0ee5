/*
 * Moves a panel's content with the finger, by fling or by a timed glide. The touch handlers set
 * the position during a drag; Advance measures the finger's speed, runs a glide, springs back or
 * lets a fling run down, in that order of precedence. A new touch or a call of SetPosition stops
 * the glide or fling under way.
 */
#include "toolkit/scroller.h"

#include "engine/tween/ease.h"
#include "toolkit/stage.h"

namespace quindle::ui {
namespace {

// A finger that moves less than this is still tapping.
constexpr float kDragDistance = 12;
// The share of the finger's movement that it follows beyond an end.
constexpr float kStretch = 0.35f;
// The share of a fling's speed that is left after a second.
constexpr float kSpeedKept = 0.05f;
constexpr float kRestingSpeed = 8;
constexpr float kSpeedSmoothing = 15;

}  // namespace

Scroller::Scroller(Panel& owner, Vec2 axes) : _owner(owner), _axes(axes) {
    owner.onTouchBegin.Add(this, &Scroller::OnTouchBegin);
    owner.onTouchMove.Add(this, &Scroller::OnTouchMove);
    owner.onTouchEnd.Add(this, &Scroller::OnTouchEnd);
}

Vec2 Scroller::viewSize() const {
    return _owner.size();
}

Vec2 Scroller::contentSize() const {
    Vec2 size(0);
    for (const Node* child : _owner.children()) {
        if (child->isShown()) size = glm::max(size, child->box().end());
    }
    return size;
}

Vec2 Scroller::range() const {
    // Content smaller than the view gives 0, and so does an axis whose factor in _axes is 0.
    return glm::max(contentSize() - viewSize(), 0.0f) * _axes;
}

Vec2 Scroller::percent() const {
    return {InverseLerp(0, range().x, _position.x), InverseLerp(0, range().y, _position.y)};
}

void Scroller::SetPosition(Vec2 position, bool animated) {
    _velocity = Vec2(0);
    if (animated) {
        _glide = Glide{_position, Clamped(position), glideSeconds};
    } else {
        _glide.reset();
        _position = Clamped(position);
    }
}

void Scroller::SetPercentY(float percent, bool animated) {
    SetPosition({_position.x, range().y * percent}, animated);
}

void Scroller::OnTouchBegin(TouchEvent& touch) {
    _glide.reset();
    _velocity = Vec2(0);
    _grabbedAt = _owner.GlobalToLocal(touch.position);
}

void Scroller::OnTouchMove(TouchEvent& touch) {
    if (!followsFinger) return;
    const Vec2 point = _owner.GlobalToLocal(touch.position);
    if (!_dragged) {
        if (glm::length((point - _grabbedAt) * _axes) < kDragDistance) return;
        _dragged = true;
        // _lastPosition starts here too, so that Advance measures the speed from where the drag
        // began.
        _lastPosition = _grabbedPosition = _position;
        Stage::inst()->CancelClick();
    }
    const Vec2 wanted = _grabbedPosition - (point - _grabbedAt) * _axes;
    _glide.reset();
    // A finger that asks for 40 beyond an end gets 14; without bounceBack the content stops at the
    // end.
    _position = Lerp(Clamped(wanted), wanted, bounceBack ? kStretch : 0);
}

void Scroller::OnTouchEnd() {
    _dragged = false;
    if (stopsWithFinger) _velocity = Vec2(0);
}

void Scroller::Advance(float seconds) {
    if (seconds <= 0) return;
    if (_dragged) {
        // A finger held still brings this down towards zero, so letting go after a pause starts no
        // fling.
        _velocity = Lerp(_velocity, (_position - _lastPosition) / seconds, kSpeedSmoothing * seconds);
        _lastPosition = _position;
    } else if (_glide) {
        _glide->time += seconds;
        const float progress = Clamp01(_glide->time / _glide->duration);
        _position = Lerp(_glide->from, _glide->to, Eased(Ease::OutCubic, progress));
        // SetPosition drops _glide and clears the speed, so no fling follows a glide or a spring
        // back.
        if (progress == 1) SetPosition(_glide->to);
    } else if (_position != position()) {
        _glide = Glide{_position, position(), springBackSeconds};
    } else if (glm::length(_velocity) > kRestingSpeed) {
        _position = Clamped(_position + _velocity * seconds);
        // The power makes the slowing independent of the frame rate: two steps of half a second
        // leave 0.05 of the speed, as one step of a second does.
        _velocity *= std::pow(kSpeedKept, seconds);
    }
}

}  // namespace quindle::ui
