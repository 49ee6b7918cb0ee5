/*
 * Flies a plane by touch alone, in four steps a frame: thrust and speed, pitch, a ray down for the
 * ground, then the move. Thrust steers the rest, since speed eases towards it during a touch and
 * its share of maxThrust picks the pitch in the air. Pitch is set before the ray is cast, so it
 * goes by the ground flag of the frame before, while the move uses the fresh one.
 */
#include "game/bus_run/flight/plane_controller.h"

#include "engine/input/input.h"

namespace quindle {
namespace {

constexpr float kLevellingRate = 5;

}  // namespace

REGISTER_COMPONENT(PlaneController);

void PlaneController::Describe(Fields& fields) {
    FIELDS(thrust, maxThrust, maxSpeed, maxPitchAngle, minPitchAngle, acceleration, deceleration, gravityScale);
    FIELDS(groundCheckDistance, groundLayer, isOnGround, currentSpeed, pitchAngle, velocity);
    FIELDS(dragCoefficient, airDensity, frontalArea);
}

void PlaneController::OnFrame() {
    UpdateThrottle(Time::Delta());
    UpdatePitch(Time::Delta());
    isOnGround = Physics::Raycast(Position(), -kUp, groundCheckDistance, groundLayer).has_value();
    Move(Time::Delta());
}

float PlaneController::CalculateAirDrag(float speed) const {
    return dragCoefficient * 0.5f * airDensity * frontalArea * speed * speed;
}

void PlaneController::UpdateThrottle(float seconds) {
    if (!Input::isTouching()) {
        thrust -= deceleration * seconds;
        currentSpeed = std::max(currentSpeed - airDensity * seconds, 0.0f);
    } else if (currentSpeed < maxSpeed) {
        thrust += acceleration * seconds;
        currentSpeed = Lerp(currentSpeed, thrust, seconds);
    }
    // Keeps the share of maxThrust that UpdatePitch takes from this between 0 and 1.
    thrust = std::clamp(thrust, 0.0f, maxThrust);
}

void PlaneController::UpdatePitch(float seconds) {
    // With limits of -30 and 30, a thrust of 50 out of 100 aims at 0 and a thrust of 75 at 15.
    pitchAngle = isOnGround ? Lerp(pitchAngle, 0, kLevellingRate * seconds)
                            : Lerp(pitchAngle, Lerp(minPitchAngle, maxPitchAngle, thrust / maxThrust), seconds);
    pitchAngle = std::clamp(pitchAngle, minPitchAngle, maxPitchAngle);
    const Vec3 angles = object()->Euler();
    object()->SetEuler({-pitchAngle, angles.y, angles.z});
}

void PlaneController::Move(float seconds) {
    velocity = object()->Forward() * currentSpeed;
    if (!isOnGround) velocity.y -= gravityScale * seconds;
    object()->SetPosition(Position() + velocity * seconds);
    if (!isOnGround && Position().y <= 0 && velocity.y < 0) Log::Info("Crash! Plane hit the ground");
}

}  // namespace quindle
