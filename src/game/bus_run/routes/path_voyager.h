// Moves its object along a route at a speed that its owner sets.
#pragma once

#include "engine/animation/curve.h"
#include "game/bus_run/routes/path_route.h"

namespace quindle {

class PathVoyager : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override { ProcessMove(); }

    PathRoute* route() const { return _route; }
    float distance() const { return _distanceFromBegin; }
    // The share of the route behind it; 0 without a route.
    float ratio() const;
    Vec3 facing() const;

    void InitRoute(PathRoute* route);
    void Teleport(float distance);
    void Rollback(float delta) { Teleport(_distanceFromBegin - delta); }
    float VirtualDistanceClosest(Vec3 worldPoint) const;

    float speed = 0;
    bool pause = false;
    Delegate<void()> OnPosUpdate;
    // Raised by every move past the end.
    Delegate<void()> OnQuindleEnd;

protected:
    virtual void UpdateOffset() {}
    float _distance2End() const { return _route->distance() - _distanceFromBegin; }

    Vec3 _offsetPos{0};

private:
    void ProcessMove();

    Ref<PathRoute> _route;
    float _distanceFromBegin = 0;
    std::optional<RouteInfo> _curRouteInfo;
};

// A decorative plane that climbs with its speed and comes down towards the end of its route.
class AirPlanVoyager : public PathVoyager {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

protected:
    void UpdateOffset() override;

private:
    void PitchAndSpin();

    Curve _curveHight;
    Vec3 _paramAir{1};  // the speed of a full climb, its height, the length of the descent
    float smoothFacing = 1;
    float pitchFactor = 0;
    Ref<SceneObject> _tfOutlook;
    Ref<SceneObject> _tfLeft;
    Ref<SceneObject> _tfRight;

    float _tgtHeight = 0;
    float _deltaHeight = 0;
    float _lastHeight = 0;
    float _currentAngle = 0;
    float _curRot = 0;
    float _speedRot = 0;
};

}  // namespace quindle
