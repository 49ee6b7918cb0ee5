// A simpler plane that stands alone: it needs no bus, anchor or camera probe. No level uses it at present.
#pragma once

#include "engine/physics/physics.h"
#include "foundation/base/singleton.h"

namespace quindle {

class PlaneController : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

    float CalculateAirDrag(float speed) const;

    float thrust = 0;
    float maxThrust = 100;
    float maxSpeed = 200;
    float maxPitchAngle = 30;
    float minPitchAngle = -30;
    float acceleration = 20;
    float deceleration = 10;
    float gravityScale = 9.8f;
    float groundCheckDistance = 1;
    LayerMask groundLayer = 0;
    bool isOnGround = true;
    float currentSpeed = 0;
    float pitchAngle = 0;
    Vec3 velocity{0};
    float dragCoefficient = 0.47f;
    float airDensity = 1.225f;
    float frontalArea = 10;

private:
    void UpdateThrottle(float seconds);
    void UpdatePitch(float seconds);
    void Move(float seconds);
};

// The two ends of a plane's path.
class PlanePathManager : public SingletonBase<PlanePathManager> {
public:
    Vec3 _beginPos{0};
    Vec3 _endPos{0};
};

}  // namespace quindle
