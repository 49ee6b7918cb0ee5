/*
 * Seats a rider on a vehicle and fetches vehicles from their pools. OnRide puts the figure at the
 * vehicle's rider point and sets the pose that the class names; OffRide undoes both.
 */
#include "game/park/avatar/park_vehicles.h"

#include "engine/animation/animator.h"
#include "foundation/pools/object_pooler.h"

namespace quindle {
namespace {

void SetPose(SceneObject* rider, PlayerDriveType pose) {
    // The enum's number goes to the animator as it is, CAR as 3, so reordering the enum changes
    // the poses.
    if (auto* animator = rider->Get<Animator>()) animator->SetInt("driveType", static_cast<int>(pose));
}

}  // namespace

REGISTER_COMPONENT(ParkVehicleBase);
REGISTER_COMPONENT(VehicleBalanceCar);
REGISTER_COMPONENT(VehicleCar);
REGISTER_COMPONENT(VehicleUnicorn);
REGISTER_COMPONENT(VehicleMoto);

void ParkVehicleBase::Describe(Fields& fields) {
    FIELDS(_riderPos, _anmVehicle);
}

void ParkVehicleBase::OnRide(SceneObject* rider) {
    rider->SetPosition(_riderPos->Position());
    SetPose(rider, playerDriveType());
}

void ParkVehicleBase::OffRide(SceneObject* rider) {
    // This is local, unlike the world position in OnRide: the figure returns to its parent's
    // origin.
    rider->SetLocalPosition(Vec3(0));
    SetPose(rider, PlayerDriveType::NONE);
}

void ParkVehicleBase::UpdateSpeed(float speed) {
    if (_anmVehicle) _anmVehicle->SetFloat("speed", speed);
}

void VehicleMoto::Describe(Fields& fields) {
    ParkVehicleBase::Describe(fields);
    FIELDS(leftHand, rightHand);
}

SceneObject* ParkTool::GenerateVehicle(ParkVehicleId id) {
    using namespace ObjectPoolerTags;
    // From id 1 on.
    static constexpr const char* kPools[] = {VEHICLE_BALANCE, VEHICLE_MOTO, VEHICLE_CAR_PINK, VEHICLE_CAR_WHITE,
                                             VEHICLE_CAR_UNICORN};
    // Id 1 takes the first pool and id 5 the last; 0 or 6 gives null.
    const int index = static_cast<int>(id) - 1;
    return index >= 0 && index < std::ssize(kPools) ? ObjectPooler::inst()->PopFromPool(kPools[index]) : nullptr;
}

}  // namespace quindle
