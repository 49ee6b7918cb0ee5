/*
 * The touch is judged once, when it lifts, against the position and time stored when it went down.
 * Moves in between are not looked at, so a finger that strays and comes back in time still clicks.
 */
#include "windows/agile_click_proxy.h"

#include "engine/core/time.h"

namespace quindle {

AgileClickProxy::AgileClickProxy(ui::Node* obj, calleeClicked callee) : _objTgt(obj), _onClick(std::move(callee)) {
    obj->onTouchBegin.Add(this, &AgileClickProxy::OnTouchBegin);
    obj->onTouchEnd.Add(this, &AgileClickProxy::OnTouchEnd);
}

void AgileClickProxy::Dispose() {
    // Makes a second call harmless, as when the destructor follows an explicit Dispose.
    if (!_objTgt) return;
    _objTgt->onTouchBegin.Remove(this, &AgileClickProxy::OnTouchBegin);
    _objTgt->onTouchEnd.Remove(this, &AgileClickProxy::OnTouchEnd);
    _objTgt = nullptr;
}

void AgileClickProxy::OnTouchBegin(ui::TouchEvent& touch) {
    _lastPosDown = touch.position;
    _lastSecDown = Time::Real();
}

void AgileClickProxy::OnTouchEnd(ui::TouchEvent& touch) {
    const Vec2 moved = glm::abs(touch.position - _lastPosDown);
    // Each axis is tested alone: a lift 19 right and 19 down still clicks, while exactly 20 along
    // one axis does not.
    if (Time::Real() - _lastSecDown > IVT_CLICK || moved.x >= MAX_RANGE || moved.y >= MAX_RANGE) return;
    _onClick(_objTgt->GlobalToLocal(touch.position));
}

}  // namespace quindle
