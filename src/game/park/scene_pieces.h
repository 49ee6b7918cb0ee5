// Two small helpers of the park's scene.
#pragma once

#include "engine/animation/curve.h"
#include "foundation/base/singleton.h"

namespace quindle {

// An invisible wall that keeps a new player from straying. It goes on the first arrival from level 3 on.
class AirWallManager : public SingletonMonoBase<AirWallManager> {
public:
    void OnEnterPark();
    void OnStart() override;
};

// Hands the curves that scene data gives it to the classes that share them.
class GlobalAnmCurver : public SingletonMonoBase<GlobalAnmCurver> {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    Curve _curveBalloonFollow;
    Curve _curveRidesPop;
};

}  // namespace quindle
