// Moves its object towards a target at a set speed: directly while its rigid body is kinematic, and else by driving
// the body's velocity. Its owner calls UpdateChase every frame.
#pragma once

#include "engine/scene/component.h"

namespace quindle {

class RigidBody;

class RigidChaser : public Component {
public:
    // Returns true to make the chaser face the direction it wrote.
    using FixFacing = Callback<bool(Vec3& facing2)>;

    void UpdatePos(Vec3 pos) { _posMove2 = pos; }
    // An object to chase in place of the point; null returns to the point.
    void SetTarget(SceneObject* target) { _tlMove2 = target; }
    void UseKinematic(bool isKinematic);
    // Switch the chaser and its collider off and on.
    void GiveUp() { SetChasing(false); }
    void Recover() { SetChasing(true); }

    void UpdateChase();
    // Turns towards the target and returns where the step would end, without going there.
    Vec3 StepMove(float deltaTime);

    // Both as of the last step.
    float curVelocity() const { return _curVelocity; }
    float distance() const { return _distance; }

    void Describe(Fields& fields) override { FIELDS(desiredVelocity, isPin2Pos, _tlMove2); }
    void OnWake() override;
    void OnPhysicsStep() override;

    FixFacing FixFacing2;
    float desiredVelocity = 0;
    // Stick to the target in place of moving towards it.
    bool isPin2Pos = false;

private:
    void SetChasing(bool chasing);

    Ref<SceneObject> _tlMove2;
    Vec3 _posMove2;
    Ref<RigidBody> _rb;
    float _curVelocity = 0;
    float _distance = 0;
    Vec3 _fixFacing;
};

}  // namespace quindle
