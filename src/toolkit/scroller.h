// Lets the finger drag the children of a panel whose layout has "scroll". The panel owns it.
#pragma once

#include "toolkit/touch.h"

namespace quindle::ui {

class Panel;

class Scroller : public Object {
public:
    // How long an animated scroll to a set position takes, and how long the spring back from beyond an end.
    static inline float glideSeconds = 0.5f;
    static inline float springBackSeconds = 0.3f;

    // `axes` has 1 for each axis that scrolls.
    Scroller(Panel& owner, Vec2 axes);

    Vec2 viewSize() const;
    // From the panel's top left corner to the far edges of its shown children.
    Vec2 contentSize() const;
    // How far it is scrolled, from zero to range(). Setting it clamps.
    Vec2 position() const { return Clamped(_position); }
    void SetPosition(Vec2 position, bool animated = false);
    Vec2 range() const;
    // The same in 0..1; 0 on an axis that does not scroll.
    Vec2 percent() const;
    void SetPercentY(float percent, bool animated = false);
    bool isDragged() const { return _dragged; }

    bool stopsWithFinger = false;
    bool bounceBack = true;
    // When false the finger does not move it.
    bool followsFinger = true;

    // The position as drawn, which may lie beyond an end.
    Vec2 shownPosition() const { return _position; }
    // For the panel, every frame.
    void Advance(float seconds);

private:
    struct Glide {
        Vec2 from, to;
        float duration = 0;
        float time = 0;
    };

    Vec2 Clamped(Vec2 position) const { return glm::clamp(position, Vec2(0), range()); }
    void OnTouchBegin(TouchEvent& touch);
    void OnTouchMove(TouchEvent& touch);
    void OnTouchEnd();

    Panel& _owner;
    Vec2 _axes;
    Vec2 _position, _lastPosition, _velocity;
    Vec2 _grabbedAt, _grabbedPosition;
    bool _dragged = false;
    std::optional<Glide> _glide;
};

}  // namespace quindle::ui
