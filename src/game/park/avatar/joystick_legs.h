// What every body that the joystick drives has in common: the stick, a character controller and an animated figure.
#pragma once

#include "engine/scene/component.h"

namespace quindle {

class Animator;
class CharacterController;
class Joystick;

// A base beside Component, whose subclass forwards its fields and its start.
class JoystickLegs {
public:
    // Where the stick points on the ground, as the camera sees it: of length 1, or zero while the stick is at rest.
    Vec3 FetchMovingDirection() const;

protected:
    void DescribeLegs(Fields& fields);
    void ValidateLegs(const SceneObject& body) const;
    void InitLegs(SceneObject& body);
    // The speed since the last call, in the frame's time.
    float MeasureSpeed(const SceneObject& body);
    // Moves the body without touching what lies between the two places.
    void PlaceBody(SceneObject& body, const SceneObject& place);

    Ref<Joystick> _stick;
    Ref<SceneObject> _objJoystick;
    float _desireSpeed = 6;
    Ref<Animator> _anmChar;

    Ref<CharacterController> _controller;
    // What the stick asks for in this frame.
    float _curSpeed = 0;
    Vec3 _posLastFrame{0};
};

}  // namespace quindle
