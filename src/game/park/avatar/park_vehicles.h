// The vehicles that the owner rides. Each seats the rider's figure in the pose of its class.
#pragma once

#include "engine/scene/component.h"
#include "game/state/park_ids.h"

namespace quindle {

class Animator;

// The rider's pose: the animator's "driveType".
enum class PlayerDriveType { NONE, BALANCE_CAR, MOTO, CAR };

class ParkVehicleBase : public Component {
public:
    virtual float speedMulti() const { return 1.5f; }
    virtual PlayerDriveType playerDriveType() const { return PlayerDriveType::NONE; }
    virtual void OnRide(SceneObject* rider);
    virtual void OffRide(SceneObject* rider);
    virtual void UpdateSpeed(float speed);
    SceneObject* riderPos() const { return _riderPos; }

    void Describe(Fields& fields) override;
    void Validate() const override { Require(_riderPos, "it needs a place for the rider"); }

private:
    Ref<SceneObject> _riderPos;
    Ref<Animator> _anmVehicle;
};

class VehicleBalanceCar : public ParkVehicleBase {
public:
    PlayerDriveType playerDriveType() const override { return PlayerDriveType::BALANCE_CAR; }
};

class VehicleCar : public ParkVehicleBase {
public:
    PlayerDriveType playerDriveType() const override { return PlayerDriveType::CAR; }
};

class VehicleUnicorn : public ParkVehicleBase {
public:
    PlayerDriveType playerDriveType() const override { return PlayerDriveType::BALANCE_CAR; }
};

class VehicleMoto : public ParkVehicleBase {
public:
    PlayerDriveType playerDriveType() const override { return PlayerDriveType::MOTO; }
    void Describe(Fields& fields) override;

    // The grips.
    Ref<SceneObject> leftHand;
    Ref<SceneObject> rightHand;
};

// A rider's place, noted while a vehicle is modelled. In play the vehicle's own _riderPos counts.
struct ParkVehicleData {
    Vec3 playerPos{0};

    void Describe(Fields& fields) { FIELDS(playerPos); }
};

struct ParkTool {
    // From its pool; null for an id that is no vehicle.
    static SceneObject* GenerateVehicle(ParkVehicleId id);
};

}  // namespace quindle
