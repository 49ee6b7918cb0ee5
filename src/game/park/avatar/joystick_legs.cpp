/*
 * Turns the joystick into a direction on the ground, measures how fast a body has really moved and
 * sets a body down elsewhere. These are helpers for a subclass, which passes in its own body.
 * InitLegs has to run before MeasureSpeed, because it records the first position to measure from.
 */
#include "game/park/avatar/joystick_legs.h"

#include "engine/animation/animator.h"
#include "engine/input/joystick.h"
#include "engine/physics/character_controller.h"
#include "foundation/base/transform_extensions.h"
#include "windows/unit_cvt_util.h"

namespace quindle {
namespace {

constexpr float kDeadZone = 0.05f;
constexpr float kSlowestSpeed = 0.0001f;

}  // namespace

void JoystickLegs::DescribeLegs(Fields& fields) {
    FIELDS(_stick, _objJoystick, _desireSpeed, _anmChar);
}

void JoystickLegs::ValidateLegs(const SceneObject& body) const {
    Require(_stick && _objJoystick && _anmChar, "it needs the joystick, its object and an animator");
    Require(body.Get<CharacterController>(), "it needs a CharacterController beside it");
}

void JoystickLegs::InitLegs(SceneObject& body) {
    _controller = body.Get<CharacterController>();
    _posLastFrame = body.Position();
}

Vec3 JoystickLegs::FetchMovingDirection() const {
    // A tilt below 0.05 counts as rest, and so does a hidden joystick, whatever the stick still
    // reports.
    if (!_objJoystick->IsActive() || glm::length(_stick->direction()) < kDeadZone) return Vec3(0);
    return UnitCvtUtil::CamRelativeDirection(_stick->horizontal(), _stick->vertical());
}

float JoystickLegs::MeasureSpeed(const SceneObject& body) {
    // The exchange stores the new position and yields the old: 0.1 covered in 0.02 seconds gives a
    // speed of 5. A frame without time gives 0 instead of a division by zero.
    const float distance = Distance(body.Position(), std::exchange(_posLastFrame, body.Position()));
    const float speed = Time::Delta() > 0 ? distance / Time::Delta() : 0;
    return speed < kSlowestSpeed ? 0 : speed;
}

void JoystickLegs::PlaceBody(SceneObject& body, const SceneObject& place) {
    SyncGlobalPosAndFacing(&body, &place);
    for (Collider* collider : body.GetAllInChildren<Collider>()) collider->SkipSweep();
    // Otherwise the jump would count as ground covered, and the next measurement would show a
    // burst of speed.
    _posLastFrame = body.Position();
}

}  // namespace quindle
