/*
 * Follows a touch on a host node and reports it as a swipe. A touch-down resets the state, moves
 * past a small threshold raise onBegin once and onMove from then on, and lifting raises onEnd if
 * the swipe had begun.
 */
#include "toolkit/swipe_tracker.h"

#include "engine/core/time.h"

namespace quindle::ui {
namespace {

constexpr float kStartDistance = 5;
constexpr float kSpeedSmoothing = 0.5f;

}  // namespace

SwipeTracker::SwipeTracker(Node* host) : _host(host) {
    host->onTouchBegin.Add(this, &SwipeTracker::OnTouchBegin);
    host->onTouchMove.Add(this, &SwipeTracker::OnTouchMove);
    host->onTouchEnd.Add(this, &SwipeTracker::OnTouchEnd);
}

void SwipeTracker::OnTouchBegin(TouchEvent& touch) {
    _held = enabled;
    _started = false;
    _lastPoint = _host->GlobalToLocal(touch.position);
    position = delta = velocity = Vec2(0);
}

void SwipeTracker::OnTouchMove(TouchEvent& touch) {
    if (!_held) return;
    const Vec2 point = _host->GlobalToLocal(touch.position);
    if (!_started && glm::distance(point, _lastPoint) < kStartDistance) return;
    delta = point - std::exchange(_lastPoint, point);
    // Averages the old velocity with the new one, half each, to even out jitter. A frame of zero
    // length is left out because it would divide by zero.
    if (Time::UnscaledDelta() > 0) velocity = Lerp(velocity, delta / Time::UnscaledDelta(), kSpeedSmoothing);

    // A handler may destroy the gesture.
    const Ref<SwipeTracker> self = this;
    if (!std::exchange(_started, true)) onBegin();
    // Going on after onBegin has destroyed the tracker would write to freed memory.
    if (!self) return;
    position += delta;
    onMove();
}

void SwipeTracker::OnTouchEnd() {
    _held = false;
    if (std::exchange(_started, false)) onEnd();
}

}  // namespace quindle::ui
