/*
 * Lists the vehicles that have started and decides on each frame whether they move. MoveChecking
 * sets the moving flag when the player has come far enough; from then on MoveTicker calls the
 * virtual Moving, unless the vehicle has crashed or traffic is frozen.
 */
#include "game/bus_run/traffic/vehicle_base.h"

#include "game/bus_run/traffic/enemy.h"

namespace quindle {

REGISTER_COMPONENT(VehicleBase);

std::vector<Ref<VehicleBase>> VehicleBase::_lstAllVehicle;

void VehicleBase::MoveChecking(float curDistance) {
    for (VehicleBase* vehicle : _lstAllVehicle) {
        if (vehicle && curDistance >= vehicle->distance2Move) vehicle->_isMoving = true;
    }
}

void VehicleBase::Describe(Fields& fields) {
    ZenkTagger::Describe(fields);
    FIELDS(desireVelocity, tlBegin, tlEnd, distance2Move, _forceCrashed, _isMoving, _isCrashed);
}

void VehicleBase::OnStart() {
    _lstAllVehicle.emplace_back(this);
    InitVehicle();
}

void VehicleBase::OnDestroy() {
    std::erase(_lstAllVehicle, this);
}

void VehicleBase::InitVehicle() {
    object()->LookAlong(tlEnd - tlBegin);
}

void VehicleBase::FaceAlongLane() {
    const SceneObject* parent = object()->parent();
    object()->LookAlong(parent ? parent->Rotation() * (tlEnd - tlBegin) : tlEnd - tlBegin);
}

void VehicleBase::MoveTicker() {
    const bool moves = _isMoving && !_isCrashed && !freeze;
    // Set before Moving, which may read it for its step, and zero while the vehicle stands.
    _curVelocity = moves ? desireVelocity : 0;
    if (moves) Moving();
}

void VehicleBase::OnCrashed() {
    // From here on MoveTicker no longer places the object, which would fight the physics that now
    // moves it.
    _isCrashed = true;
    BlastAway(*object(), _forceCrashed);
}

}  // namespace quindle
