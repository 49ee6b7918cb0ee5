// A polyline laid out in a level, which tells a traveller at some distance along it where it stands and faces.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace quindle {

// A place on a route. Travellers keep theirs, so that the next lookup goes on from there.
struct RouteInfo {
    int prevIdx = 0;
    int nextIdx = 0;
    float ratioBetweenIdx = 0;
    // In the world; filled by baking.
    Vec3 position{0};
    Vec3 facing{0};
};

class PathRoute : public Component {
public:
    // A point nearer than this to the one before is not added.
    static constexpr float MIN_DELTA = 0.05f;

    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnWake() override;

    float distance() const { return _totalLength; }
    std::vector<Vec3> arrLocalPos() const { return _lstKeyPos; }
    std::vector<Vec3> FetchKeyPosInWorld() const;
    void AppendPos(std::span<const Vec3> worldPoints);

    // A lookup only walks forward: reset the record before going back.
    void GetRouteInfo(float distanceFromBegin, std::optional<RouteInfo>& info) const;
    void CalculateRatio(float distanceFromBegin, std::optional<RouteInfo>& info) const;
    void BakeRouteInfo(RouteInfo& info) const;

    RouteInfo CalculateClosestPointOnPathData(Vec3 worldPoint) const;
    float GetClosestDistanceAlongPath(Vec3 worldPoint) const;
    Vec3 GetClosePosAlongPath(Vec3 worldPoint) const;

private:
    void AppendLocal(Vec3 point);

    std::vector<Vec3> _lstKeyPos;
    // Above 0, a curve is drawn through the authored points, in this many pieces from each to the next.
    int _curveSteps = 0;
    std::vector<float> _lstDistanceFromBegin;
    float _totalLength = 0;
};

namespace RoadUtils {

// Turns and moves the root so that its child lands on the target.
void AlignChild2(SceneObject& tlRoot, const SceneObject& tlChild, const SceneObject& tlTgt);

}  // namespace RoadUtils
}  // namespace quindle
