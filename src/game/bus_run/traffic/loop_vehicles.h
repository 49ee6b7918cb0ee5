// Vehicles that travel their lane again and again, from wherever on it they were placed.
#pragma once

#include "game/bus_run/traffic/enemy.h"
#include "game/bus_run/traffic/vehicle_base.h"

namespace quindle {

// What both kinds of loop share. The pace is fixed at the start: later changes of speed do not reach it.
class LoopingLane : public VehicleBase {
public:
    void Validate() const override;

protected:
    void InitVehicle() override;
    // Jumps back to the lane's beginning after its end.
    void Moving() override;
    void PlaceOnLane();

    float _ratioMove = 0;
    float _velocityAsRatio = 0;
};

// It may turn round at the ends instead of jumping back.
class LoopVehicle : public LoopingLane {
public:
    void Describe(Fields& fields) override;

protected:
    void Moving() override;

private:
    void Bounce();

    bool _yoyo = false;
    float _yoyoFactor = 1;
};

class CrossCar : public LoopVehicle, public IEnemy {
public:
    void Describe(Fields& fields) override;
    void OnHit(Vec3) override { OnCrashed(); }

    Ref<SceneObject> objCrossRoad;
};

class LocalLoopVehicle : public LoopingLane, public IEnemy {
public:
    void OnHit(Vec3) override { OnCrashed(); }
};

// Plans where looping traffic must start in order to meet the player.
class ProphecyMaster : public Component {
public:
    // The start from which a looping vehicle is at the crash point after that time.
    static Vec3 CalPoint2Crash(float arriveTime, Vec3 begin, Vec3 end, Vec3 crashPoint, float velocity);
    // When looping vehicle A is next at the crash point, after B has had time to cover minDistance; or -1.
    static float CalTime2Crash(Vec3 begin, Vec3 end, Vec3 crashPoint, float aVelocity, Vec3 curPoint, float bVelocity,
                               float minDistance);
    static void CalStraightRoadInfo(Vec3 begin, Vec3 end, float itv, int& numCar, Vec3& perfectEnd);
};

}  // namespace quindle
