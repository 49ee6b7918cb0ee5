/*
 * Keeps the state and requests of a rigid body between steps. Only enabled bodies that are not
 * kinematic are handed to the Simulation; FreeBody then reads the velocities, drags and queued
 * pushes from here and writes new velocities back. Joint just holds the link and limits that
 * FreeBody::Tie reads.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/simulation.h"

namespace quindle {

REGISTER_COMPONENT(RigidBody);
REGISTER_COMPONENT(Joint);

void RigidBody::Describe(Fields& fields) {
    fields("mass", _mass)("kinematic", _isKinematic)("gravity", _useGravity)("freezeRotation", _freezeRotation);
    fields("drag", _drag)("angularDrag", _angularDrag);
}

void RigidBody::Validate() const {
    Require(_mass > 0, "the mass must be above 0");
}

void RigidBody::OnEnable() {
    if (!_isKinematic) Simulation::inst().Add(*this);
}

void RigidBody::OnDisable() {
    if (!_isKinematic) Stop();
}

void RigidBody::Stop() {
    Simulation::inst().Remove(*this);
    // Clearing the motion and the waiting pushes makes the body start from rest when it is added
    // again.
    _velocity = _angularVelocity = Vec3(0);
    _pushes.clear();
}

void RigidBody::SetKinematic(bool isKinematic) {
    if (std::exchange(_isKinematic, isKinematic) == isKinematic) return;
    if (isKinematic) {
        Stop();
    } else if (IsRunning()) {
        // A body that is not running is left out here; OnEnable adds it later.
        Simulation::inst().Add(*this);
    }
}

void RigidBody::SetMass(float mass) {
    constexpr float kLeastMass = 1e-4f;
    // Bullet takes a mass of 0 to mean a body that cannot move, so code can go no lower than this.
    _mass = std::max(mass, kLeastMass);
    _needsRebuild = true;
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (!_isKinematic) _velocity = velocity;
}

void RigidBody::AddForce(Vec3 force, PushMode mode) {
    Add({force, std::nullopt, mode});
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 position, PushMode mode) {
    Add({force, position, mode});
}

void RigidBody::AddBlast(float force, Vec3 centre, float radius, float upwards, PushMode mode) {
    const Collider* collider = object()->GetInChildren<Collider>();
    const Vec3 middle = collider ? collider->bounds().center() : Position();
    const Vec3 nearest = collider ? collider->ClosestPoint(centre) : middle;
    // Strength fades linearly with the distance to the collider's nearest point: a force of 100
    // with radius 10 at distance 4 gives 60. The test below drops what would be zero or negative.
    const float strength = radius > 0 ? force * (1 - Distance(centre, nearest) / radius) : force;
    if (radius > 0 && Distance(centre, nearest) >= radius) return;

    // Only the direction uses the lowered centre; the strength above still uses the real one. If
    // the two points coincide, the push goes straight up.
    const Vec3 direction = Normalized(middle - (centre - kUp * upwards));
    const Vec3 push = (direction == Vec3(0) ? kUp : direction) * strength;
    // Pushing at the nearest point rather than the centre of mass can also set the body spinning.
    collider ? AddForceAtPosition(push, nearest, mode) : AddForce(push, mode);
}

void RigidBody::Add(const Push& push) {
    // Pushes on a body that is not simulated are dropped, as nothing would use them up and they
    // would pile up.
    if (!_isKinematic && IsRunning()) _pushes.push_back(push);
}

void Joint::Describe(Fields& fields) {
    fields("connected", _connected)("axis", _axis)("swing", _swing)("twist", _twist);
}

void Joint::Connect(RigidBody* connected, Vec3 axis, float swing, float twist) {
    _connected = connected;
    _axis = axis;
    _swing = swing;
    _twist = twist;
}

}  // namespace quindle
