// Lets the finger drag a node about its parent, and keeps a node larger than a border covering that border, as a
// map that is panned. Whoever makes it owns it; it stops listening when destroyed or disposed.
#pragma once

#include "toolkit/node.h"

namespace quindle {

class DragProxy : public Object {
public:
    // Gets the node's new position after each move.
    using calleeClicked = Callback<void(Vec2 position)>;

    DragProxy(ui::Node* obj, calleeClicked callee);
    ~DragProxy() override { Dispose(); }
    void Dispose();

    // In the parent's coordinates; an empty rectangle lets the node go anywhere.
    void UpdateDragBorder(const ui::Rect& border) { _rectLocalBorder = border; }
    bool isDragging() const { return _isDragging; }

private:
    void OnTouchBegin(ui::TouchEvent& touch);
    void OnTouchMove(ui::TouchEvent& touch);
    void OnTouchEnd() { _isDragging = false; }
    Vec2 InParent(Vec2 global) const;
    Vec2 Clamped(Vec2 position) const;

    Vec2 _lastPosDown;
    Vec2 _deltaPosMove;
    Ref<ui::Node> _objTgt;
    calleeClicked _onDragged;
    ui::Rect _rectLocalBorder;
    bool _isDragging = false;
};

}  // namespace quindle
