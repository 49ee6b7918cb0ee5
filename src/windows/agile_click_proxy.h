// A click that must be quick and short: a touch that lifts within IVT_CLICK seconds and MAX_RANGE pixels of where it
// went down. Whoever makes it owns it; it stops listening when destroyed or disposed.
#pragma once

#include "toolkit/node.h"

namespace quindle {

class AgileClickProxy : public Object {
public:
    // Gets the point where the finger lifted, in the node's own coordinates.
    using calleeClicked = Callback<void(Vec2 localPosition)>;

    static constexpr float IVT_CLICK = 0.3f;
    static constexpr float MAX_RANGE = 20;

    AgileClickProxy(ui::Node* obj, calleeClicked callee);
    ~AgileClickProxy() override { Dispose(); }
    void Dispose();

private:
    void OnTouchBegin(ui::TouchEvent& touch);
    void OnTouchEnd(ui::TouchEvent& touch);

    double _lastSecDown = 0;
    Vec2 _lastPosDown;
    Ref<ui::Node> _objTgt;
    calleeClicked _onClick;
};

}  // namespace quindle
