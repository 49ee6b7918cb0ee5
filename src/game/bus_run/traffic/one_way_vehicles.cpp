/*
 * Drives vehicles once along a straight lane or a curved route, at the speed the base sets each
 * frame. Moving takes one step and, on arrival, calls the virtual OnMoveEnd, which destroys the
 * object or leaves it parked. DelayBommer gives the vehicles below it a common start distance,
 * which MoveChecking compares with the player's.
 */
#include "game/bus_run/traffic/one_way_vehicles.h"

namespace quindle {
namespace {

constexpr float kArrivedSqr = 1e-10f;

}  // namespace

REGISTER_COMPONENT(OneWayVehicle);
REGISTER_COMPONENT(OneWayCar);
REGISTER_COMPONENT(BezierPathVehicle);
REGISTER_COMPONENT(DelayBommer);

void OneWayVehicle::Describe(Fields& fields) {
    VehicleBase::Describe(fields);
    FIELDS(deltaTime2Crash, _lockFacing);
}

void OneWayVehicle::Validate() const {
    Require(tlBegin != tlEnd, "the lane has no length");
}

void OneWayVehicle::InitVehicle() {
    if (!_lockFacing) FaceAlongLane();
    // Unlike a looping vehicle, it gives up the position where it was placed.
    object()->SetLocalPosition(tlBegin);
}

void OneWayVehicle::Moving() {
    const Vec3 next = MoveTowards(object()->LocalPosition(), tlEnd, _curVelocity * Time::Delta());
    // A parked car stops within one step of the end and comes through here again on later frames,
    // so OnMoveEnd must bear repeated calls.
    if (SqrLength(next - tlEnd) < kArrivedSqr) return OnMoveEnd();
    object()->SetLocalPosition(next);
}

void OneWayVehicle::OnMoveEnd() {
    object()->Destroy();
}

void OneWayCar::Describe(Fields& fields) {
    OneWayVehicle::Describe(fields);
    FIELDS(_destoryOnEnd);
}

void OneWayCar::OnHit(Vec3) {
    // With a force of zero or less the car shrugs off the hit and drives on.
    if (_forceCrashed > 0) OnCrashed();
}

void OneWayCar::OnMoveEnd() {
    if (_destoryOnEnd) OneWayVehicle::OnMoveEnd();
}

void BezierPathVehicle::Describe(Fields& fields) {
    OneWayVehicle::Describe(fields);
    FIELDS(path);
}

void BezierPathVehicle::Validate() const {
    Require(path, "it needs a route");
}

void BezierPathVehicle::Moving() {
    _disFromBegin += _curVelocity * Time::Delta();
    if (_disFromBegin >= path->distance()) return OnMoveEnd();
    path->GetRouteInfo(_disFromBegin, _info4Moving);
    // Route points are world positions, whereas a straight lane lies in the parent's space.
    object()->SetPosition(_info4Moving->position);
    object()->LookAlong(_info4Moving->facing);
}

void DelayBommer::Describe(Fields& fields) {
    FIELDS(distance2Crash, delay2Crash);
}

void DelayBommer::OnStart() {
    for (OneWayVehicle* vehicle : object()->GetAllInChildren<OneWayVehicle>()) {
        if (vehicle->object()->IsActive()) vehicle->distance2Move = distance2Crash;
    }
}

}  // namespace quindle
