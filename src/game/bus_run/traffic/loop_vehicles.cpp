/*
 * Moves vehicles round a lane by a ratio, 0 at tlBegin and 1 at tlEnd, and plans looping traffic.
 * InitVehicle derives the ratio and the pace once, so it must run before Moving, which advances
 * the ratio and lets PlaceOnLane turn it into a local position. The static planners work with the
 * same ratio but keep no state.
 */
#include "game/bus_run/traffic/loop_vehicles.h"

#include "engine/physics/collider.h"
#include "foundation/base/vector_extensions.h"

namespace quindle {

REGISTER_COMPONENT(LoopVehicle);
REGISTER_COMPONENT(CrossCar);
REGISTER_COMPONENT(LocalLoopVehicle);
REGISTER_COMPONENT(ProphecyMaster);

void LoopingLane::Validate() const {
    Require(tlBegin != tlEnd, "the lane has no length");
}

void LoopingLane::InitVehicle() {
    FaceAlongLane();
    _ratioMove = ZenkVector3::InverseLerp(tlBegin, tlEnd, object()->LocalPosition());
    // In lanes per second: a speed of 10 on a lane of 50 gives 0.2, a lap in 5 seconds.
    _velocityAsRatio = desireVelocity / Distance(tlBegin, tlEnd);
}

void LoopingLane::Moving() {
    const float next = _ratioMove + _velocityAsRatio * Time::Delta();
    // The remainder keeps the distance driven past the end: 1.03 goes on from 0.03.
    _ratioMove = std::fmod(next, 1.0f);
    PlaceOnLane();
    // The jump back is not a drive through everything on the lane.
    if (auto* collider = object()->Get<Collider>(); collider && next >= 1) collider->SkipSweep();
}

void LoopingLane::PlaceOnLane() {
    object()->SetLocalPosition(Lerp(tlBegin, tlEnd, _ratioMove));
}

void LoopVehicle::Describe(Fields& fields) {
    LoopingLane::Describe(fields);
    FIELDS(_yoyo);
}

void LoopVehicle::Moving() {
    if (!_yoyo) return LoopingLane::Moving();
    _ratioMove += _yoyoFactor * _velocityAsRatio * Time::Delta();
    if (_ratioMove >= 1 || _ratioMove <= 0) Bounce();
    PlaceOnLane();
}

void LoopVehicle::Bounce() {
    // The whole part tells which end was passed. 1.1 gives one lap and an overshoot of 0.1, so it
    // heads back from 0.9; -0.1 gives no lap and the same overshoot, so it heads forward from 0.1.
    const int laps = static_cast<int>(_ratioMove);
    const float overshoot = std::abs(_ratioMove - laps);
    const bool back = laps % 2 != 0;
    _yoyoFactor = back ? -1 : 1;
    _ratioMove = back ? 1 - overshoot : overshoot;
    object()->LookAlong((tlEnd - tlBegin) * _yoyoFactor);
}

void CrossCar::Describe(Fields& fields) {
    LoopVehicle::Describe(fields);
    FIELDS(objCrossRoad);
}

Vec3 ProphecyMaster::CalPoint2Crash(float arriveTime, Vec3 begin, Vec3 end, Vec3 crashPoint, float velocity) {
    const float lapTime = Distance(begin, end) / velocity;
    const float phase = std::fmod(arriveTime / lapTime, 1.0f);
    // Steps back from the crash point by the unfinished part of a lap; the added 1 keeps the
    // remainder from going negative. With laps of 10 s, arrival after 23 s and a crash point at
    // 0.2, it starts at 0.2 - 0.3 + 1 = 0.9.
    return Lerp(begin, end, std::fmod(ZenkVector3::InverseLerp(begin, end, crashPoint) - phase + 1, 1.0f));
}

float ProphecyMaster::CalTime2Crash(Vec3 begin, Vec3 end, Vec3 crashPoint, float aVelocity, Vec3 curPoint,
                                    float bVelocity, float minDistance) {
    const float lapTime = Distance(begin, end) / aVelocity;
    if (lapTime <= 0) return -1;
    const float ahead =
        ZenkVector3::InverseLerp(begin, end, crashPoint) - ZenkVector3::InverseLerp(begin, end, curPoint);
    const float time = lapTime * std::fmod(ahead + 1, 1.0f);
    const float earliest = minDistance / bVelocity;
    // Adds whole laps until B has had its time: a first pass at 4 s, laps of 10 s and an earliest
    // time of 17 s give 4 + 2 * 10 = 24 s.
    return time < earliest ? time + lapTime * std::ceil((earliest - time) / lapTime) : time;
}

void ProphecyMaster::CalStraightRoadInfo(Vec3 begin, Vec3 end, float itv, int& numCar, Vec3& perfectEnd) {
    const float length = Distance(begin, end);
    numCar = static_cast<int>(std::ceil(length / itv));
    perfectEnd = Lerp(begin, end, numCar * itv / length);
}

}  // namespace quindle
