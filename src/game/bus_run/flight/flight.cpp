/*
 * Moves a bus by a speed along its heading and a separate rate of sinking, with a state machine
 * that runs from standing through take-off, flight, flattening and landing back to standing. Each
 * step probes the ground and advances the state first, then works out heat, throttle, speed, lift
 * and pitch, and moves the pose last. The order matters, because the later stages read what the
 * earlier ones have just set.
 */
#include "game/bus_run/flight/flight.h"

namespace quindle {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kAirDrag = 5.7574997f;
constexpr float kStoppedSpeed = 0.5f;
// A hot engine drops the nose this many times faster.
constexpr float kHotDiveBoost = 10;
// A touchdown shakes from the first pitch on, and fully at the second.
constexpr float kSoftLandingPitch = 5;
constexpr float kHardLandingPitch = 15;
// How far a standing bus's ground ray reaches into the road.
constexpr float kGroundGrip = 0.002f;

}  // namespace

void FlightTuning::Describe(Fields& fields) {
    FIELDS(maxPitchAngle, minPitchAngle, pitchAngleIncreaseMaxSpeed, pitchAngleDecreaseMaxSpeed);
    FIELDS(pitchAngleIncreaseCurve, pitchAngleDecreaseCurve, flattenSpeed, deltaHeightToGround);
    FIELDS(maxAcceleration, accelerationRate, decelerationRate, maxSpeed, landingBreak, taxiingDrag, weight);
    FIELDS(minSpeedToTakeOff, liftIncreaseRate, liftDecreaseRate, maxFlyingGrivity);
    FIELDS(maxHeight, overheatTemperature, engineRecoveryTime, heightToTemperatureCurve);
}

void Flight::Describe(Fields& fields) {
    FIELDS(_currentFlightState, _currentPitchAngle, _currentSpeed, _currentLift, _pitchLocked, _isGrounded);
    FIELDS(_currentEngineTemperature, _isEngineWorking);
}

// Goes by the state and not by _pitchLocked, which only holds back the change from Grounded to
// Takeoff.
bool Flight::ShouldLockPitch() const {
    return _currentFlightState != FlightState::Takeoff && _currentFlightState != FlightState::Flying;
}

void Flight::Step(bool throttleWanted, float seconds) {
    CheckGround();
    AdvanceState();
    UpdateEngineHeat(seconds);
    // Decided after the heat, so an engine that cuts out loses its throttle in the same step.
    _isThrottlePressed = throttleWanted && _currentFlightState != FlightState::Landing && _isEngineWorking;
    Accelerate(seconds);
    ApplyDrag(seconds);
    ClampSpeed();
    UpdateLift(seconds);
    if (_currentFlightState == FlightState::Flattening) Flatten(seconds);
    if (!ShouldLockPitch()) Steer(seconds);
    Move(seconds);
}

std::optional<RayHit> Flight::CastGroundRay() const {
    const Vec3 gear = pose.position + pose.rotation * landingGear;
    return Physics::Raycast(gear, -kUp, _tuning->deltaHeightToGround, GroundLayerMask);
}

void Flight::CheckGround() {
    const auto hit = CastGroundRay();
    _isGrounded = hit.has_value();
    // With no ground in reach the normal is straight up, so Move still has a plane to level the
    // heading on.
    _groundNormal = hit ? hit->normal : kUp;
}

void Flight::AdvanceState() {
    using enum FlightState;
    switch (_currentFlightState) {
        case Grounded:
            // The exact comparison works because MoveTowards stops on its target. From no lift, at
            // the default rate of 5, that takes about 2 seconds of throttle.
            if (_currentLift == _tuning->maxFlyingGrivity && !_pitchLocked) _currentFlightState = Takeoff;
            break;
        case Takeoff:
            if (!_isGrounded) _currentFlightState = Flying;
            break;
        case Flying:
            if (_isGrounded) _currentFlightState = Flattening;
            break;
        case Flattening:
            if (_currentPitchAngle == 0) _currentFlightState = Landing;
            break;
        case Landing:
            if (_currentSpeed < kStoppedSpeed) _currentFlightState = Grounded;
            break;
    }
}

void Flight::UpdateEngineHeat(float seconds) {
    // Uses the world height, not the height above the road: 500 with a maxHeight of 1000 reads the
    // curve at 0.5.
    _ratioHeightToGround = _tuning->heightToTemperatureCurve.Evaluate(Clamp01(pose.position.y / _tuning->maxHeight));
    _currentEngineTemperature = _ratioHeightToGround * _tuning->overheatTemperature;
    _shakeIntensity = _ratioHeightToGround;
    if (_isEngineWorking) {
        _engineShutdownTimer = 0;
        // The temperature is the curve's value times the limit, so the engine cuts out where the
        // curve reaches 1.
        _isEngineWorking = _currentEngineTemperature < _tuning->overheatTemperature;
    } else {
        _engineShutdownTimer += seconds;
        // Time alone restarts the engine, however high the bus is. If it is still too hot, the
        // next step cuts it out again and the wait begins anew.
        _isEngineWorking = _engineShutdownTimer >= _tuning->engineRecoveryTime;
    }
}

void Flight::Accelerate(float seconds) {
    const float aim = _isThrottlePressed ? _tuning->maxAcceleration : 0;
    const float rate = _isThrottlePressed ? _tuning->accelerationRate : _tuning->decelerationRate;
    // Closes a share of the gap each step: at 60 frames a second and a rate of 10 that is a sixth,
    // so from 0 towards 50 it goes to 8.3, then 15.3.
    _currentAcceleration = Lerp(_currentAcceleration, aim, rate * seconds);
    _currentSpeed += _currentAcceleration * seconds;
}

void Flight::ApplyDrag(float seconds) {
    // Air drag grows with the square of the speed: at 150 and a weight of 100000 it takes off
    // about 1.3 a second.
    float drag = _currentSpeed * _currentSpeed * kAirDrag / _tuning->weight;
    if (_currentFlightState == FlightState::Grounded) {
        drag = _isThrottlePressed ? 0 : _tuning->taxiingDrag * _currentSpeed;
    } else if (_currentFlightState == FlightState::Landing) {
        // Braking is even and does not fade with speed, by default about 14.7 a second.
        drag = _tuning->landingBreak * kGravity;
    }
    _currentSpeed -= drag * seconds;
}

void Flight::ClampSpeed() {
    // Has to follow the drag, as the even braking of a landing would otherwise push the speed
    // below 0.
    _currentSpeed = std::clamp(_currentSpeed, 0.0f, _tuning->maxSpeed);
}

void Flight::UpdateLift(float seconds) {
    const float aim = _isThrottlePressed ? _tuning->maxFlyingGrivity : 0;
    // By default lift fades more slowly than it builds: from full it takes about 5 seconds, so a
    // released bus sinks faster little by little.
    const float rate = _isThrottlePressed ? _tuning->liftIncreaseRate : _tuning->liftDecreaseRate;
    _currentLift = MoveTowards(_currentLift, aim, rate * seconds);
}

void Flight::Flatten(float seconds) {
    // Replaces the shake set from the heat. It is read before the pitch is lowered: a pitch of 10
    // gives 0.5, and the shake dies away as the bus levels out.
    _shakeIntensity = InverseLerp(kSoftLandingPitch, kHardLandingPitch, _currentPitchAngle);
    _currentPitchAngle = MoveTowards(_currentPitchAngle, 0, _tuning->flattenSpeed * seconds);
    // Cleared so that the next take-off reads its curves from the start.
    if (_currentPitchAngle == 0) _pitchTimePressed = _pitchTimeReleased = 0;
    ApplyPitch();
}

void Flight::Steer(float seconds) {
    // Each timer is zeroed while the other runs, so every press or release starts its curve from
    // the beginning.
    _pitchTimePressed = _isThrottlePressed ? _pitchTimePressed + seconds : 0;
    _pitchTimeReleased = _isThrottlePressed ? 0 : _pitchTimeReleased + seconds;
    const FlightTuning& tuning = *_tuning;
    // Heat speeds up only the drop of the nose: a heat ratio of 0.3 makes it 4 times as fast, and
    // a full 1 makes it 11 times.
    const float rate =
        _isThrottlePressed
            ? tuning.pitchAngleIncreaseCurve.Evaluate(Clamp01(_pitchTimePressed)) * tuning.pitchAngleIncreaseMaxSpeed
            : tuning.pitchAngleDecreaseCurve.Evaluate(Clamp01(_pitchTimeReleased)) * tuning.pitchAngleDecreaseMaxSpeed *
                  (1 + kHotDiveBoost * _ratioHeightToGround);
    _currentPitchAngle = std::clamp(_currentPitchAngle + rate * seconds, tuning.minPitchAngle, tuning.maxPitchAngle);
    ApplyPitch();
}

void Flight::ApplyPitch() {
    // Only the yaw is taken from the old rotation. The pitch comes from its own field, and any
    // roll is dropped.
    pose.rotation = FromEuler(_currentPitchAngle, ToEuler(pose.rotation).y, 0);
}

void Flight::Move(float seconds) {
    Vec3 direction = pose.rotation * kForward;
    // Takes out the part of the heading that points into or out of the ground, so the bus follows
    // a slope. Normalizing again keeps its full speed.
    if (ShouldLockPitch()) direction = Normalized(direction - _groundNormal * glm::dot(direction, _groundNormal));
    // Lift works against the sinking: with 9.81 at full and 4.81 reached, the bus sinks at 5 a
    // second.
    const float sink = _isGrounded ? 0 : _tuning->maxFlyingGrivity - _currentLift;
    const Vec3 velocity = direction * _currentSpeed - kUp * sink;
    pose.position += velocity * seconds;

    // The last step of a dive ends below the surface: stand the wheels back on it.
    if (const auto hit = velocity.y < 0 ? CastGroundRay() : std::nullopt) {
        // With a ray length of 1 and a hit at 0.7, the bus rises by 0.298. The gear then stands at
        // 0.998, still within reach of the next ground check. The max keeps a bus that is high
        // enough from being pulled down.
        pose.position.y += std::max(_tuning->deltaHeightToGround - kGroundGrip - hit->distance, 0.0f);
    }
}

}  // namespace quindle
