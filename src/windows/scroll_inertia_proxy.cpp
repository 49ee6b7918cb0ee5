/*
 * While the panel is dragged, each update blends its measured speed into a running value. Lifting
 * the finger scales that value and starts a glide, which slows until it is too weak or meets an
 * end; a new touch cancels it.
 */
#include "windows/scroll_inertia_proxy.h"

#include "engine/core/time.h"
#include "toolkit/scroller.h"
#include "toolkit/timers.h"

namespace quindle {
namespace {

// How quickly the measured speed follows the finger, per second.
constexpr float kSampleRate = 10;
constexpr float kSlowestGlide = 1;
constexpr float kEndMargin = 0.01f;

}  // namespace

ScrollInertiaProxy::ScrollInertiaProxy(ui::Panel* component) : _pane(component->scroller()) {
    if (!_pane) return;
    _pane->stopsWithFinger = true;
    component->onTouchBegin.Add(this, &ScrollInertiaProxy::OnTouchBegin);
    component->onTouchEnd.Add(this, &ScrollInertiaProxy::OnTouchEnd);
    ui::Timers::inst()->AddUpdate({this, &ScrollInertiaProxy::OnUpdate});
}

void ScrollInertiaProxy::OnTouchBegin() {
    _prePosition = _pane->position();
    _velocity = Vec2(0);
    _inertiaScroll = false;
}

void ScrollInertiaProxy::OnTouchEnd() {
    // One axis away from its ends is enough for a glide.
    if (IsAtEnd(0) && IsAtEnd(1)) return;
    _inertiaScroll = true;
    _velocity *= velocityRatio;
}

void ScrollInertiaProxy::OnUpdate() {
    const float seconds = Time::UnscaledDelta();
    // A frame without duration would divide by zero below.
    if (!_pane || seconds <= 0) return;
    if (_pane->isDragged()) {
        const Vec2 _currPosition = _pane->position();
        // At 60 frames a second each frame closes about a sixth of the gap to the newest speed, so
        // a single jerky one counts for little.
        _velocity = Lerp(_velocity, (_currPosition - _prePosition) / seconds, kSampleRate * seconds);
        _prePosition = _currPosition;
    }
    if (_inertiaScroll) Glide(seconds);
}

void ScrollInertiaProxy::Glide(float seconds) {
    // The power makes the decay independent of the frame rate: at 0.35, a speed of 1000 is 350
    // after one second.
    _velocity *= std::pow(decelerationRate, seconds);
    for (const int axis : {0, 1}) {
        // The decay alone never reaches zero, so this cut is what lets a glide finish.
        if (std::abs(_velocity[axis]) < kSlowestGlide) _velocity[axis] = 0;
    }
    _pane->SetPosition(_pane->position() + _velocity * seconds);
    for (const int axis : {0, 1}) {
        if (IsAtEnd(axis)) _velocity[axis] = 0;
    }
    _inertiaScroll = _velocity != Vec2(0);
}

bool ScrollInertiaProxy::IsAtEnd(int axis) const {
    const float percent = _pane->percent()[axis];
    return percent < kEndMargin || percent > 1 - kEndMargin;
}

}  // namespace quindle
