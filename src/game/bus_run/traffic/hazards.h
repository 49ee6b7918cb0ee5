// Hazards that turn on the spot, and the lamp that warns of traffic.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace quindle {

class Animator;

// Runs from one set of Euler angles to another for ever, except while traffic is frozen.
class Rotater : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override { Require(duration > 0, "the duration must be above 0"); }
    void OnStart() override;
    void OnEnable() override { _tweener.Play(); }
    void OnFrame() override;
    void OnDisable() override { _tweener.Pause(); }

    Vec3 from{0};
    Vec3 to{0};
    float duration = 1;
    Looping loopType = Looping::Restart;

protected:
    virtual void Turn(Vec3 angles) = 0;

private:
    Tween _tweener;
};

// Turns its own object.
class AutoRotater : public Rotater {
protected:
    void Turn(Vec3 angles) override { object()->SetLocalEuler(angles); }
};

// Turns many objects in step.
class AutoBatchRotater : public Rotater {
public:
    void Describe(Fields& fields) override;

protected:
    void Turn(Vec3 angles) override;

private:
    std::vector<Ref<SceneObject>> _arrObjects;
};

// Flashes until a car has left its trigger.
class WarningSwitch : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override { Require(_anmWarning, "it needs an animator"); }
    void OnStart() override;
    void OnTriggerExit(Collider& other) override;

private:
    Ref<Animator> _anmWarning;
};

}  // namespace quindle
