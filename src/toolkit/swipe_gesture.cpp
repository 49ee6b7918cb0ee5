/*
 * Turns the touch events of a host node into begin, move and end callbacks, with position, delta
 * and velocity in the host's units. Nothing is raised until the finger has gone the start
 * distance, and a touch that begins while disabled is ignored to its end.
 */
#include "toolkit/swipe_gesture.h"

#include "engine/core/time.h"

namespace quindle::ui {
namespace {

constexpr float kStartDistance = 5;
constexpr float kSpeedSmoothing = 0.5f;

}  // namespace

SwipeGesture::SwipeGesture(Node* host) : _host(host) {
    host->onTouchBegin.Add(this, &SwipeGesture::OnTouchBegin);
    host->onTouchMove.Add(this, &SwipeGesture::OnTouchMove);
    host->onTouchEnd.Add(this, &SwipeGesture::OnTouchEnd);
}

void SwipeGesture::OnTouchBegin(TouchEvent& touch) {
    _held = enabled;
    _started = false;
    _lastPoint = _host->GlobalToLocal(touch.position);
    position = delta = velocity = Vec2(0);
}

void SwipeGesture::OnTouchMove(TouchEvent& touch) {
    if (!_held) return;
    const Vec2 point = _host->GlobalToLocal(touch.position);
    // The last point stays put until the start, so small steps add up: moves to 3 and then 6 units
    // away start the swipe with a delta of 6.
    if (!_started && glm::distance(point, _lastPoint) < kStartDistance) return;
    delta = point - std::exchange(_lastPoint, point);
    if (Time::UnscaledDelta() > 0) velocity = Lerp(velocity, delta / Time::UnscaledDelta(), kSpeedSmoothing);

    // A handler may destroy the gesture.
    const Ref<SwipeGesture> self = this;
    if (!std::exchange(_started, true)) onBegin();
    if (!self) return;
    position += delta;
    onMove();
}

void SwipeGesture::OnTouchEnd() {
    _held = false;
    if (std::exchange(_started, false)) onEnd();
}

}  // namespace quindle::ui
