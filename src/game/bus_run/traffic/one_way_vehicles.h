// Vehicles that travel their lane once.
#pragma once

#include "game/bus_run/routes/path_route.h"
#include "game/bus_run/traffic/enemy.h"
#include "game/bus_run/traffic/vehicle_base.h"

namespace quindle {

// It vanishes at the end of its lane.
class OneWayVehicle : public VehicleBase {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    float deltaTime2Crash = 0;

protected:
    void InitVehicle() override;
    void Moving() override;
    virtual void OnMoveEnd();

private:
    bool _lockFacing = false;
};

// It can be knocked away, and may park at the end of its lane.
class OneWayCar : public OneWayVehicle, public IEnemy {
public:
    void Describe(Fields& fields) override;
    void OnHit(Vec3 direction) override;

protected:
    void OnMoveEnd() override;

private:
    bool _destoryOnEnd = false;
};

// Its lane is a curved route.
class BezierPathVehicle : public OneWayVehicle {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    Ref<PathRoute> path;

protected:
    void Moving() override;

private:
    float _disFromBegin = 0;
    std::optional<RouteInfo> _info4Moving;
};

// Starts all the one-way vehicles below it together.
class DelayBommer : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    float delay2Crash = 0;
    float distance2Crash = 0;
};

}  // namespace quindle
