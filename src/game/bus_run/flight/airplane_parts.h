// What shows the state of a flight: the propeller, the contrails, a swinging part and the ceiling marker.
#pragma once

#include "engine/scene/component.h"

namespace quindle {

class ParticleSystem;
class Trail;

// Spins the propeller about its own up axis.
class AirplaneEngine : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_tfPropeller, _rangeSpeed, _ratioState); }
    void Validate() const override { Require(_tfPropeller, "an engine needs a propeller"); }
    void OnFrame() override;

    void SyncEngine(float ratio, bool overheat) { _ratioState = overheat ? kStopped : ratio; }

private:
    static constexpr float kStopped = -1;

    Vec2 _rangeSpeed{0};  // degrees a second, at rest and at full speed
    Ref<SceneObject> _tfPropeller;
    float _ratioState = 0;
    float _curRotValue = 0;
};

// Puffs of smoke while the engine pulls, and thin lines from the wing tips while the bus glides.
class AirplaneContrail : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    // Once a frame.
    void OnAccelerate(bool value);

private:
    Ref<ParticleSystem> _psContrailLeft;
    Ref<ParticleSystem> _psContrailRight;
    Ref<Trail> _trFlyingLineLeft;
    Ref<Trail> _trFlyingLineRight;
    float _flyLineDelay = 0;
};

// Rocks its object about its z axis.
class PingPongSeed : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_frequency, _magnitude, _from, _to); }
    void OnFrame() override;

    Vec3 deltaSeed() const { return _deltaSeed; }
    void SetShakeParameters(float freq, float mag);

private:
    float _frequency = 10;
    float _magnitude = 0.1f;
    Vec3 _from{0};
    Vec3 _to{0};
    Vec3 _deltaSeed{0};
    float _timeCounter = 0;
};

// Follows a target at a fixed height, to show how high it may fly.
class HeightLimitEffect : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(target, height, _posOffset); }
    void OnAfterMovement() override;

    Ref<SceneObject> target;
    float height = 110;

private:
    Vec3 _posOffset{0};
};

}  // namespace quindle
