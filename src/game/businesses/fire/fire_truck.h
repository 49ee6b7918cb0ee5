// The fire truck: the spot that calls it, its water gun, the jet, and the lever that mirrors the joystick.
#pragma once

#include "engine/tween/tween.h"
#include "foundation/base/singleton.h"

namespace quindle {

class Joystick;
class ParticleSystem;
class SoundSource;
struct RayHit;

// Keeps the fire's ask window open while the avatar stands on it.
class FireTruckEnter : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override { ReleaseConductor(); }

private:
    void ReleaseConductor();

    Ref<SceneObject> _objConductor;
};

// The jet, on its particle system's object. Every drop that reaches a flame is one hit.
class ParkWaterColumn : public Component {
public:
    void Emit(bool emits);

    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnWake() override;

private:
    void OnDropHit(const RayHit& hit);

    float _hitPower = 0.01f;
    // These may be missing: the hiss of the jet, and what flies up from a flame and from anything else.
    Ref<SoundSource> _sound;
    Ref<ParticleSystem> _steam;
    Ref<ParticleSystem> _splash;

    Ref<ParticleSystem> _drops;
};

// Aims with the joystick, and sprays while a finger is anywhere on the screen.
class FireTruckWaterGunController : public Component {
public:
    void SetJoystick(Joystick* joystick);

    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void AimAtStick();
    void TurnWithStick();

    Ref<SceneObject> _tfBase;
    Ref<SceneObject> _tfBarrel;
    Ref<Joystick> _joystick;
    Ref<ParkWaterColumn> _waterColumn;
    // Angles are degrees, and a negative elevation points upwards.
    // Without this the stick's place is the gun's: yaw from x to y left to right, elevation from z to w top to bottom.
    bool _useApproach = false;
    Vec4 _rangeApproach{-30, 30, -30, 10};
    // With it the stick turns the gun this fast, between the limits of elevation.
    float _rotateVelocity = 60;
    Vec2 _limitElevation{-45, 15};

    float _curElevation = 0;
};

class FireTruckJoystick : public SingletonMonoBase<FireTruckJoystick> {
public:
    // Slides the lever in or out.
    void SetEnable(bool enable);

    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnFrame() override;

private:
    void Show(bool show);

    Ref<Joystick> _joystick;
    Ref<SceneObject> _tfLever;
    // May be missing.
    Ref<SceneObject> _objCamera;
    // Local z when shown and when hidden, and the seconds between.
    Vec3 _paramFade{0, -1, 0.3f};

    Tween _tlFade;
};

class FireTruck : public SingletonMonoBase<FireTruck> {
public:
    // The player drives it in place of a body, or is the owner again.
    void JoinIn(bool join);

    void Describe(Fields& fields) override;
    void Validate() const override { Require(_objWater, "it needs its water"); }

private:
    Ref<SceneObject> _objWater;
};

}  // namespace quindle
