// The on-screen joystick. While its object is shown it appears wherever the finger lands, and its base trails behind
// a finger that pulls further than its radius. It has no look of its own: the UI draws `Joystick::held()`.
#pragma once

#include "engine/scene/component.h"

namespace quindle {

class Joystick : public Component {
public:
    void Describe(Fields& fields) override { fields("radius", _radius); }
    void Validate() const override { Require(_radius > 0, "the radius must be above 0"); }
    void OnEnable() override;
    void OnDisable() override;

    // No longer than 1; +x is right and +y is up the screen.
    Vec2 direction() const { return _direction; }
    float horizontal() const { return _direction.x; }
    float vertical() const { return _direction.y; }
    // Lets go until the next touch, or until it is shown again.
    void Release();

    // The joystick under the finger, or null.
    static Joystick* held();
    // In pixels from the picture's top left.
    Vec2 basePosition() const { return _base; }
    Vec2 knobPosition() const { return _base + Vec2(_direction.x, -_direction.y) * radiusInPixels(); }
    float radiusInPixels() const;

    // For the frame loop.
    static void ReadFingerForAll();

private:
    void ReadFinger();

    // A share of the picture's width.
    float _radius = 0.13f;
    Vec2 _base{0};
    Vec2 _direction{0};
    bool _isHeld = false;
    bool _waitsForTouch = false;
};

}  // namespace quindle
