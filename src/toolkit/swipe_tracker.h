// Follows a finger that goes down on a node and moves. Whoever makes it owns it, and it ends with its destructor.
#pragma once

#include "toolkit/node.h"

namespace quindle::ui {

class SwipeTracker : public Object {
public:
    explicit SwipeTracker(Node* host);

    // Raised when the finger has moved a little, at each move from then on, and when it lifts.
    Delegate<void()> onBegin;
    Delegate<void()> onMove;
    Delegate<void()> onEnd;

    // In the host's units. Each move adds its delta to the position, which starts at zero and may be set.
    Vec2 position;
    Vec2 delta;
    Vec2 velocity;
    bool enabled = true;

private:
    void OnTouchBegin(TouchEvent& touch);
    void OnTouchMove(TouchEvent& touch);
    void OnTouchEnd();

    Ref<Node> _host;
    Vec2 _lastPoint;
    bool _held = false;
    bool _started = false;
};

}  // namespace quindle::ui
