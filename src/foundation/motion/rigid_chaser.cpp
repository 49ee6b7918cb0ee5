/*
 * Works out a step towards a goal and applies it in one of two ways. UpdateChase refreshes the
 * goal and moves a kinematic object itself; OnPhysicsStep turns the same StepMove into a velocity,
 * and relies on UpdateChase to follow a moving target.
 */
#include "foundation/motion/rigid_chaser.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "foundation/base/vector_extensions.h"

namespace quindle {
namespace {

constexpr float kShortestMove = 0.001f;

}  // namespace

REGISTER_COMPONENT(RigidChaser);

void RigidChaser::OnWake() {
    _rb = object()->Get<RigidBody>();
}

void RigidChaser::UseKinematic(bool isKinematic) {
    if (_rb) _rb->SetKinematic(isKinematic);
}

void RigidChaser::SetChasing(bool chasing) {
    if (auto* collider = object()->Get<Collider>()) collider->SetEnabled(chasing);
    SetEnabled(chasing);
}

void RigidChaser::UpdateChase() {
    if (!IsEnabled() || !_rb) return;
    // Overwrites the point, so after SetTarget(nullptr) the chaser heads for the target's last
    // place until UpdatePos is called.
    if (_tlMove2) _posMove2 = _tlMove2->Position();
    if (isPin2Pos) {
        _curVelocity = _distance = 0;
        object()->SetPosition(_posMove2);
        return;
    }
    _distance = Distance(Position(), _posMove2);
    if (_rb->isKinematic()) object()->SetPosition(StepMove(Time::Delta()));
}

Vec3 RigidChaser::StepMove(float deltaTime) {
    const Vec3 here = Position();
    _curVelocity = 0;
    if (deltaTime <= 0 || desiredVelocity == 0) return here;
    const Vec3 next = MoveTowards(here, _posMove2, desiredVelocity * deltaTime);
    if (const float length = Distance(here, next); length >= kShortestMove) {
        _curVelocity = length / deltaTime;
        object()->LookAlong(Normalized(Flat(_posMove2 - here)));
    }
    return next;
}

void RigidChaser::OnPhysicsStep() {
    if (!_rb || _rb->isKinematic()) return;
    StepMove(Time::Delta());
    if (FixFacing2(_fixFacing)) object()->LookAlong(_fixFacing);
    // The velocity runs along Forward(), so a facing accepted from FixFacing2 also steers the
    // body.
    _rb->SetVelocity(object()->Forward() * _curVelocity);
}

}  // namespace quindle
