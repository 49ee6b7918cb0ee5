/*
 * Advances a distance by speed each frame and moves the object to the matching place on its route.
 * A move adds the distance, lets UpdateOffset set the offset, raises the end event if the route is
 * passed, looks up the place and then announces the new position. The plane uses the UpdateOffset
 * step for its height, pitch and propellers.
 */
#include "game/bus_run/routes/path_voyager.h"

namespace quindle {
namespace {

constexpr float kMinFacingSqr = 0.0025f;
constexpr float kIdlePropellerSpeed = 360;
constexpr float kExtraPropellerSpeed = 1080;
constexpr float kMaxPlanePitch = 20;

}  // namespace

REGISTER_COMPONENT(PathVoyager);
REGISTER_COMPONENT(AirPlanVoyager);

void PathVoyager::Describe(Fields& fields) {
    FIELDS(_route, speed, pause, _distanceFromBegin);
}

float PathVoyager::ratio() const {
    return _route ? _distanceFromBegin / _route->distance() : 0;
}

Vec3 PathVoyager::facing() const {
    return _curRouteInfo ? _curRouteInfo->facing : object()->Forward();
}

// Teleport also drops the lookup record, whose indices belong to the old route.
void PathVoyager::InitRoute(PathRoute* route) {
    Teleport(0);
    _route = route;
}

// The object itself stays put until its next move. Without the record facing() falls back on the
// object's own forward direction.
void PathVoyager::Teleport(float distance) {
    _distanceFromBegin = distance;
    _curRouteInfo.reset();
}

float PathVoyager::VirtualDistanceClosest(Vec3 worldPoint) const {
    return _route ? _route->GetClosestDistanceAlongPath(worldPoint) : 0;
}

void PathVoyager::ProcessMove() {
    if (pause || !_route) return;
    _distanceFromBegin += speed * Time::Delta();
    UpdateOffset();
    // Listeners run before the lookup, so a teleport or a new route set by one of them takes
    // effect in this same move. They must leave a route in place, as the lookup uses it unchecked.
    if (_distanceFromBegin > _route->distance()) OnQuindleEnd();

    _route->GetRouteInfo(_distanceFromBegin, _curRouteInfo);
    object()->SetPosition(_curRouteInfo->position + _offsetPos);
    // A facing of almost no length gives no direction, so the object keeps its last one.
    if (SqrLength(_curRouteInfo->facing) >= kMinFacingSqr) object()->LookAlong(_curRouteInfo->facing);
    OnPosUpdate();
}

void AirPlanVoyager::Describe(Fields& fields) {
    PathVoyager::Describe(fields);
    FIELDS(_curveHight, _paramAir, smoothFacing, pitchFactor, _tfOutlook, _tfLeft, _tfRight);
}

void AirPlanVoyager::Validate() const {
    Require(_paramAir.x > 0 && _paramAir.z > 0, "the climbing speed and the descent's length must be above 0");
    Require(_tfOutlook && _tfLeft && _tfRight, "a plane needs its body and both propellers");
}

// The lower of two heights wins. With _paramAir at (10, 5, 20), speed 5 and 8 left to go, the
// curve is read at 0.5 for the climb and at 0.4 for the descent, and each value is multiplied by
// 5. The propellers turn at 360 + 1080 * 0.5 = 900 degrees a second.
void AirPlanVoyager::UpdateOffset() {
    const float climb = speed / _paramAir.x;
    _speedRot = kIdlePropellerSpeed + kExtraPropellerSpeed * Clamp01(climb);
    _tgtHeight = _curveHight.Evaluate(climb) * _paramAir.y;
    if (const float descent = _distance2End() / _paramAir.z; descent < 1) {
        _tgtHeight = std::min(_tgtHeight, _curveHight.Evaluate(descent) * _paramAir.y);
    }
    // The exchange yields the height of the previous move while storing the new one.
    _deltaHeight = _tgtHeight - std::exchange(_lastHeight, _tgtHeight);
    _offsetPos = kUp * _tgtHeight;
    PitchAndSpin();
}

void AirPlanVoyager::PitchAndSpin() {
    const float pitch = std::clamp(_deltaHeight * pitchFactor, -kMaxPlanePitch, kMaxPlanePitch);
    _currentAngle = LerpAngle(_currentAngle, pitch, smoothFacing * Time::Delta());
    _tfOutlook->SetLocalRotation(AngleAxis(_currentAngle, kRight));

    // Wrapped at a full turn so that the angle does not grow without end and lose precision.
    _curRot = std::fmod(_curRot + _speedRot * Time::Delta(), 360.0f);
    _tfLeft->SetLocalRotation(AngleAxis(_curRot, kForward));
    _tfRight->SetLocalRotation(AngleAxis(_curRot, kForward));
}

}  // namespace quindle
