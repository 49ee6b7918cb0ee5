/*
 * Walks a body by the joystick: OnFrame moves it through its controller, and OnAfterMovement then
 * passes the measured speed to the animator.
 */
#include "game/park/avatar/park_player_mover.h"

#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"

namespace quindle {

REGISTER_COMPONENT(ParkPlayerMover);

void ParkPlayerMover::Describe(Fields& fields) {
    DescribeLegs(fields);
    FIELDS(_cameraId);
}

void ParkPlayerMover::OnDuty() {
    CineMaster::inst()->Change(_cameraId);
    object()->SetActive(true);
    // WorkerOnDuty may have just moved the body here, so the last position starts afresh.
    _posLastFrame = Position();
}

void ParkPlayerMover::OnMoving() {
    if (_freeze) return;
    const Vec3 direction = FetchMovingDirection();
    _curSpeed = direction == Vec3(0) ? 0 : _desireSpeed;
    // Returning here keeps the last facing.
    if (_curSpeed == 0) return;
    object()->LookAlong(direction);
    _controller->Move(direction * (_curSpeed * Time::Delta()));
}

void ParkPlayerMover::OnAfterMovement() {
    _anmChar->SetFloat("speed", MeasureSpeed(*object()));
}

}  // namespace quindle
