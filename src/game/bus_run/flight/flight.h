// The flying bus's own simple physics. It is a plain value that AirplaneController steps once a frame, so a copy of it
// can be stepped ahead to see where the bus is going.
#pragma once

#include "engine/animation/curve.h"
#include "engine/physics/physics.h"

namespace quindle {

enum class FlightState { Grounded, Takeoff, Flying, Landing, Flattening };

// Pitch is the Euler x angle: negative lifts the nose. The curves carry the sign of the change.
struct FlightTuning {
    float maxPitchAngle = 30;
    float minPitchAngle = -10;
    float pitchAngleIncreaseMaxSpeed = 20;
    float pitchAngleDecreaseMaxSpeed = 15;
    Curve pitchAngleIncreaseCurve;  // over the first second of a press
    Curve pitchAngleDecreaseCurve;  // over the first second of a release
    float maxAcceleration = 50;
    float accelerationRate = 10;
    float decelerationRate = 5;
    float maxSpeed = 150;
    float landingBreak = 1.5f;  // in multiples of gravity
    float taxiingDrag = 0.5f;
    float minSpeedToTakeOff = 20;
    float deltaHeightToGround = 1;  // the length of the ground ray
    float weight = 100000;
    float flattenSpeed = 45;
    float liftIncreaseRate = 5;
    float liftDecreaseRate = 2;
    float maxFlyingGrivity = 9.81f;  // full lift, and the speed of sinking with none
    float maxHeight = 1000;
    float overheatTemperature = 80;
    float engineRecoveryTime = 5;
    Curve heightToTemperatureCurve;

    void Describe(Fields& fields);
};

class Flight {
public:
    // Only the layer AIRSTRIP is ground.
    static constexpr LayerMask GroundLayerMask = 1048576;

    // The tuning outlives the flight and its copies.
    explicit Flight(const FlightTuning& tuning) : _tuning(&tuning) {}
    void Describe(Fields& fields);

    // One frame. The throttle is only wanted: a landing bus and a cut-out engine ignore it.
    void Step(bool throttleWanted, float seconds);
    void UnlockPitch() { _pitchLocked = false; }

    FlightState state() const { return _currentFlightState; }
    bool ShouldLockPitch() const;
    bool isPitchLocked() const { return _pitchLocked; }
    bool isThrottlePressed() const { return _isThrottlePressed; }
    bool isEngineWorking() const { return _isEngineWorking; }
    bool isGrounded() const { return _isGrounded; }
    // Accelerating along the ground, the bus ploughs through traffic.
    bool isInvincible() const { return _currentFlightState == FlightState::Grounded && _isThrottlePressed; }
    float speed() const { return _currentSpeed; }
    float speedRatio() const { return _currentSpeed / _tuning->maxSpeed; }
    float pitch() const { return _currentPitchAngle; }
    float lift() const { return _currentLift; }
    // From 0 to 1: the engine's heat, or the steepness of a touchdown.
    float shakeIntensity() const { return _shakeIntensity; }

    Pose pose;
    // Where the ground ray starts, in the bus's own space.
    Vec3 landingGear{0};

private:
    std::optional<RayHit> CastGroundRay() const;
    void CheckGround();
    void AdvanceState();
    void UpdateEngineHeat(float seconds);
    void Accelerate(float seconds);
    void ApplyDrag(float seconds);
    void ClampSpeed();
    void UpdateLift(float seconds);
    void Flatten(float seconds);
    void Steer(float seconds);
    void ApplyPitch();
    void Move(float seconds);

    const FlightTuning* _tuning;
    FlightState _currentFlightState = FlightState::Grounded;
    float _currentPitchAngle = 0;
    float _currentAcceleration = 0;
    float _currentSpeed = 0;
    float _currentLift = 0;
    bool _isThrottlePressed = false;
    bool _pitchLocked = true;
    float _pitchTimePressed = 0;
    float _pitchTimeReleased = 0;
    Vec3 _groundNormal{0, 1, 0};
    bool _isGrounded = false;
    float _currentEngineTemperature = 0;
    float _ratioHeightToGround = 0;
    bool _isEngineWorking = true;
    float _engineShutdownTimer = 0;
    float _shakeIntensity = 0;
};

}  // namespace quindle
