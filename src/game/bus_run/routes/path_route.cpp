/*
 * Stores a polyline in the object's local space with the running length at each point, and turns a
 * distance along it into a world position and facing. Points enter through AppendLocal, which
 * keeps both lists and the total in step. A lookup first finds the leg and the share of it, then
 * bakes the world values from these. The closest-point queries go the other way, from a world
 * point to a leg and a share.
 */
#include "game/bus_run/routes/path_route.h"

#include "engine/animation/spline.h"
#include "foundation/base/vector_extensions.h"

namespace quindle {

REGISTER_COMPONENT(PathRoute);

void PathRoute::Describe(Fields& fields) {
    FIELDS(_lstKeyPos, _curveSteps);
}

// On an empty list the test is not run at all, so front() is not reached and the requirement
// fails.
void PathRoute::Validate() const {
    const auto isAway = [this](Vec3 point) { return Distance(point, _lstKeyPos.front()) >= MIN_DELTA; };
    Require(std::ranges::any_of(_lstKeyPos, isAway), "a route needs two points that lie apart");
}

// The authored points are taken out and added again one by one, which builds the distances and
// drops points that lie too close. Before this the distance list is empty and lookups have nothing
// to search.
void PathRoute::OnWake() {
    std::vector<Vec3> points = std::exchange(_lstKeyPos, {});
    if (const int steps = std::exchange(_curveSteps, 0)) points = Spline::Through(points, false, steps).points();
    for (const Vec3& point : points) AppendLocal(point);
}

std::vector<Vec3> PathRoute::FetchKeyPosInWorld() const {
    std::vector<Vec3> points;
    for (const Vec3& point : _lstKeyPos) points.push_back(object()->ToWorld(point));
    return points;
}

void PathRoute::AppendPos(std::span<const Vec3> worldPoints) {
    for (const Vec3& point : worldPoints) AppendLocal(object()->ToLocal(point));
}

void PathRoute::AppendLocal(Vec3 point) {
    if (!_lstKeyPos.empty()) {
        // Measured from the last point kept: points at 0, 3, 3.02 and 7 on a line leave 0, 3 and
        // 7.
        const float step = Distance(_lstKeyPos.back(), point);
        if (step < MIN_DELTA) return;
        _totalLength += step;
    }
    _lstKeyPos.push_back(point);
    _lstDistanceFromBegin.push_back(_totalLength);
}

void PathRoute::GetRouteInfo(float distanceFromBegin, std::optional<RouteInfo>& info) const {
    // The cap makes the walk in CalculateRatio stop at the last point, whose distance equals the
    // total.
    CalculateRatio(std::min(distanceFromBegin, _totalLength), info);
    BakeRouteInfo(*info);
}

// With distances 0, 4 and 10, asking for 7 gives prevIdx 1, nextIdx 2 and a ratio of 0.5. The
// record's prevIdx is where the search begins.
void PathRoute::CalculateRatio(float distanceFromBegin, std::optional<RouteInfo>& info) const {
    if (!info) info = RouteInfo();
    int next = info->prevIdx;
    while (_lstDistanceFromBegin.at(next) < distanceFromBegin) ++next;
    // At distance 0 the walk does not move, and both indices are 0.
    info->prevIdx = std::max(next - 1, 0);
    info->nextIdx = next;
    info->ratioBetweenIdx =
        InverseLerp(_lstDistanceFromBegin[info->prevIdx], _lstDistanceFromBegin[next], distanceFromBegin);
}

void PathRoute::BakeRouteInfo(RouteInfo& info) const {
    const Vec3 from = _lstKeyPos[info.prevIdx], to = _lstKeyPos[info.nextIdx];
    info.position = object()->ToWorld(Lerp(from, to, info.ratioBetweenIdx));
    // The facing turns gradually towards that of the next leg.
    const Vec3 leg = to - from;
    // The last leg has no successor and blends with itself, so its facing stays constant.
    const Vec3 nextLeg = info.nextIdx + 1 < std::ssize(_lstKeyPos) ? _lstKeyPos[info.nextIdx + 1] - to : leg;
    info.facing = Normalized(object()->Rotation() * Lerp(leg, nextLeg, info.ratioBetweenIdx));
}

// On a tie the earlier leg wins. The result holds only indices and ratio; position and facing stay
// zero until BakeRouteInfo fills them.
RouteInfo PathRoute::CalculateClosestPointOnPathData(Vec3 worldPoint) const {
    const std::vector<Vec3> points = FetchKeyPosInWorld();
    RouteInfo closest;
    float closestSqr = INFINITY;
    for (int i = 0; i + 1 < std::ssize(points); ++i) {
        const float ratio = Clamp01(InverseLerp(points[i], points[i + 1], worldPoint));
        const float sqr = SqrLength(worldPoint - Lerp(points[i], points[i + 1], ratio));
        if (sqr >= closestSqr) continue;
        closestSqr = sqr;
        closest = {i, i + 1, ratio};
    }
    return closest;
}

float PathRoute::GetClosestDistanceAlongPath(Vec3 worldPoint) const {
    const RouteInfo info = CalculateClosestPointOnPathData(worldPoint);
    return Lerp(_lstDistanceFromBegin.at(info.prevIdx), _lstDistanceFromBegin.at(info.nextIdx), info.ratioBetweenIdx);
}

Vec3 PathRoute::GetClosePosAlongPath(Vec3 worldPoint) const {
    RouteInfo info = CalculateClosestPointOnPathData(worldPoint);
    BakeRouteInfo(info);
    return info.position;
}

void RoadUtils::AlignChild2(SceneObject& tlRoot, const SceneObject& tlChild, const SceneObject& tlTgt) {
    tlRoot.SetEuler(tlTgt.Euler() - tlChild.LocalEuler());
    // Comes after the turn, because turning the root also moves the child; the offset is taken
    // from where the child has ended up.
    tlRoot.SetPosition(tlRoot.Position() + tlTgt.Position() - tlChild.Position());
}

}  // namespace quindle
