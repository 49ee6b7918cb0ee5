// The parts of the road-bound car that fly off when it crashes.
#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/bus_run/puppets/victim.h"

namespace quindle {

class HandReach;
class Ragdoll;

// The car's body: a kinematic trigger until the crash.
class PuppetCar : public Component, public IVictim {
public:
    void Describe(Fields& fields) override { FIELDS(_forceCrash); }
    void Validate() const override;

    void OnCrashed() override;
    void Recover() override;

private:
    float _forceCrash = 0;
    Vec3 _localPos{0};
    Quat _localRotation;
};

class PuppetDriver : public Component, public IVictim {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnStart() override { BindHand(true); }

    // Puts the hands on the wheel, or lets go.
    void BindHand(bool bind);
    void OnCrashed() override;
    void Recover() override;

private:
    Ref<Ragdoll> _puppet;
    float _forceCrash = 0;
    std::array<Ref<SceneObject>, 2> _arrBindHand2;  // left, right
    Ref<HandReach> _bipedIk;
};

}  // namespace quindle
