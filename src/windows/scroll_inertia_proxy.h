// Replaces the inertia of a scrolling panel by a longer, gentler glide. The window that makes it owns it.
#pragma once

#include "toolkit/panel.h"

namespace quindle {

class ScrollInertiaProxy : public Object {
public:
    // It does nothing for a panel that does not scroll.
    explicit ScrollInertiaProxy(ui::Panel* component);
    // Stops it for good, as destroying it does. The panel's own inertia stays off.
    void Dispose() { MarkDead(); }

    // The glide starts at this multiple of the finger's speed, and keeps this share of its speed each second.
    float velocityRatio = 1.1f;
    float decelerationRate = 0.35f;

private:
    void OnTouchBegin();
    void OnTouchEnd();
    void OnUpdate();
    void Glide(float seconds);
    bool IsAtEnd(int axis) const;

    Ref<ui::Scroller> _pane;
    Vec2 _prePosition;
    Vec2 _velocity;
    bool _inertiaScroll = false;
};

}  // namespace quindle
