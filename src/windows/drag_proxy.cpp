/*
 * The node follows the finger by the difference between successive touch points. Each move passes
 * through the border clamp before the node is placed and the callback hears of it.
 */
#include "windows/drag_proxy.h"

#include "toolkit/panel.h"

namespace quindle {

DragProxy::DragProxy(ui::Node* obj, calleeClicked callee) : _objTgt(obj), _onDragged(std::move(callee)) {
    obj->onTouchBegin.Add(this, &DragProxy::OnTouchBegin);
    obj->onTouchMove.Add(this, &DragProxy::OnTouchMove);
    obj->onTouchEnd.Add(this, &DragProxy::OnTouchEnd);
}

void DragProxy::Dispose() {
    if (!_objTgt) return;
    _objTgt->onTouchBegin.Remove(this, &DragProxy::OnTouchBegin);
    _objTgt->onTouchMove.Remove(this, &DragProxy::OnTouchMove);
    _objTgt->onTouchEnd.Remove(this, &DragProxy::OnTouchEnd);
    _objTgt = nullptr;
    _isDragging = false;
}

Vec2 DragProxy::InParent(Vec2 global) const {
    const ui::Panel* parent = _objTgt->parent();
    return parent ? parent->GlobalToLocal(global) : global;
}

void DragProxy::OnTouchBegin(ui::TouchEvent& touch) {
    if (!_objTgt->touchable()) return;
    // Measured in the parent's space because the node moves during the drag, and its own
    // coordinates would move with it.
    _lastPosDown = InParent(touch.position);
    _isDragging = true;
}

void DragProxy::OnTouchMove(ui::TouchEvent& touch) {
    if (!_isDragging || !_objTgt->touchable()) return;
    const Vec2 point = InParent(touch.position);
    _deltaPosMove = point - _lastPosDown;
    // Advances even when the border holds the node back, so a finger that overshoots and turns
    // round moves the node at once.
    _lastPosDown = point;
    if (_deltaPosMove == Vec2(0)) return;
    _objTgt->SetPosition(Clamped(_objTgt->position() + _deltaPosMove));
    _onDragged(_objTgt->position());
}

Vec2 DragProxy::Clamped(Vec2 position) const {
    if (_rectLocalBorder.size == Vec2(0)) return position;
    const ui::Node& node = *_objTgt;
    // What is drawn is scaled about the pivot, so its corner lies away from the unscaled one.
    const Vec2 drawnSize = node.size() * node.scale();
    const Vec2 shift = node.pivot() * node.size() * (node.scale() - 1.0f);
    // With a border from 0 to 100 and a node 300 wide, scale 1 allows positions from -200 to 0. At
    // scale 2 about a pivot of 0.5 the shift is 150, and the range becomes -350 to 150.
    const Vec2 lowest = _rectLocalBorder.end() - drawnSize + shift;
    const Vec2 highest = _rectLocalBorder.position + shift;
    // The position is that of the node's origin, which lies inside it.
    const Vec2 toOrigin = node.origin() * node.size();
    // A node smaller than the border would give a lowest above the highest. The min folds the
    // range to one value, which pins the drawn node to the border's near corner.
    return glm::clamp(position - toOrigin, glm::min(lowest, highest), highest) + toOrigin;
}

}  // namespace quindle
