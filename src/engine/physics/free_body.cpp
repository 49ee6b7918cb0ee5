/*
 * Mirrors a RigidBody component in a Bullet body. Build gathers the solid colliders, makes one
 * shape of them and adds the body to the world; Tie joins two bodies that are already built.
 * ReadOwner carries the component's pose, velocities and pushes into Bullet, and WriteOwner
 * carries the result back. Both convert between the object's origin and the centre of mass with
 * _objectInBody, which Build works out.
 */
#include "engine/physics/bullet_math.h"
#include "engine/physics/simulation.h"

namespace quindle {
namespace {

constexpr float kFriction = 0.8f;
constexpr float kLeastLimbInertia = 0.05f;  // for each kilogram
constexpr float kShapelessRadius = 0.5f;
constexpr float kMaxSpin = 12;            // radians a second; small limbs would otherwise whirl apart
constexpr float kSleepSpeed = 0.25f;      // metres a second
constexpr float kSleepSpin = 1;           // radians a second
constexpr float kSweptStepLength = 0.4f;  // a longer step is swept, so that it cannot pass through the ground

btTransform PoseOf(const SceneObject& object) {
    return ToBullet(object.Position(), object.Rotation());
}

}  // namespace

FreeBody::~FreeBody() {
    Unbuild();
}

void FreeBody::Build() {
    // Dropping the former body first lets Build serve as a rebuild; otherwise the collider and
    // part lists would gather duplicates.
    Unbuild();
    GatherColliders(*_owner.object());
    const btTransform pose = BuildShape();
    // The object's pose as seen from the centre of mass. With no rotation, an object at height 0
    // whose centre is at height 1 gets an offset of -1, and WriteOwner adds it to the body's
    // height to find the object again.
    _objectInBody = pose.inverse() * PoseOf(*_owner.object());

    btVector3 inertia;
    _shape->calculateLocalInertia(_owner._mass, inertia);
    // A small limb that turns too easily would twitch in its joint for ever.
    if (_owner.object()->Get<Joint>()) inertia.setMax(btVector3(1, 1, 1) * _owner._mass * kLeastLimbInertia);
    // There is no motion state: ReadOwner and WriteOwner move the poses across themselves.
    _body = std::make_unique<btRigidBody>(_owner._mass, nullptr, _shape.get(), inertia);
    _body->setCenterOfMassTransform(pose);
    _body->setUserPointer(this);
    _body->setFriction(kFriction);
    _body->setSleepingThresholds(kSleepSpeed, kSleepSpin);
    _body->setAngularFactor(_owner._freezeRotation ? 0 : 1);
    // Bullet hands a body the world's gravity as it is added, so this flag has to be set before
    // addRigidBody.
    if (!_owner._useGravity) _body->setFlags(_body->getFlags() | BT_DISABLE_WORLD_GRAVITY);

    // Bullet filters whole bodies, so the layers of all parts are merged: parts on layers 2 and 5
    // give the group 4 + 32 = 36, and the body may meet whatever either layer meets. Without
    // colliders both stay 0.
    LayerMask group = 0, mask = 0;
    for (const auto& collider : _colliders) {
        const ColliderProxy& proxy = *ColliderProxy::Of(*collider);
        group |= MaskOfLayer(proxy.layer);
        mask |= ColliderSet::inst().layersMetBy(proxy.layer);
        _body->setCcdMotionThreshold(std::max(proxy.thickness, kSweptStepLength));
        _body->setCcdSweptSphereRadius(proxy.thickness / 4);
    }
    _world.addRigidBody(_body.get(), static_cast<int>(group), static_cast<int>(mask));

    // The number of objects above the owner: 0 for a root, 2 for a grandchild.
    _depth = 0;
    for (const SceneObject* above = _owner.object()->parent(); above; above = above->parent()) ++_depth;
    _owner._needsRebuild = false;
    // Without this the next ReadOwner could take an older change of pose for a new placement.
    RememberOwnerPose();
}

void FreeBody::GatherColliders(SceneObject& object) {
    for (const auto& component : object.components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        ColliderProxy* proxy = collider ? ColliderProxy::Of(*collider) : nullptr;
        // Bullet needs convex shapes for moving bodies, so meshes that are not convex are left
        // out, as are triggers and colliders without a proxy.
        if (!proxy || proxy->isTrigger || !proxy->shape->isConvex()) continue;
        proxy->freeBody = this;
        _colliders.emplace_back(collider);
        _parts.push_back(proxy->shape);
    }
    for (SceneObject* child : object.children()) {
        // A child with a RigidBody of its own, kinematic or not, keeps its whole subtree out of
        // this body.
        if (!child->Get<RigidBody>()) GatherColliders(*child);
    }
}

// Returns the world pose of the centre of mass.
btTransform FreeBody::BuildShape() {
    // Without colliders a sphere at the object stands in, as Bullet needs some shape to work out
    // inertia. A single collider lends its own shape and pose, which saves a compound.
    btTransform pose = PoseOf(*_owner.object());
    if (_colliders.empty()) {
        _shape = std::make_shared<btSphereShape>(kShapelessRadius);
        return pose;
    }
    if (_colliders.size() == 1) {
        _shape = _parts.front();
        return ColliderProxy::Of(*_colliders.front())->pose;
    }

    // The centre is the plain mean of the parts' origins, whatever their sizes; the rotation stays
    // the object's. Without rotation, parts at x = 0 and x = 4 put it at 2, and they become
    // children at -2 and 2.
    btVector3 sum(0, 0, 0);
    for (const auto& collider : _colliders) sum += ColliderProxy::Of(*collider)->pose.getOrigin();
    pose.setOrigin(sum / static_cast<float>(_colliders.size()));
    auto compound = std::make_shared<btCompoundShape>();
    for (const auto& collider : _colliders) {
        const ColliderProxy& proxy = *ColliderProxy::Of(*collider);
        // The compound keeps bare pointers to its children; _parts shares their ownership and has
        // to live as long as the compound.
        compound->addChildShape(pose.inverse() * proxy.pose, proxy.shape.get());
    }
    _shape = compound;
    return pose;
}

void FreeBody::Unbuild() {
    // The order matters: the joint leaves the world before the body, and the body before it and
    // its shapes are freed, since Bullet holds bare pointers to them.
    Untie();
    if (_body) _world.removeRigidBody(_body.get());
    for (const auto& collider : _colliders) {
        ColliderProxy* proxy = collider ? ColliderProxy::Of(*collider) : nullptr;
        // A proxy that another body has claimed since is left to that body.
        if (proxy && proxy->freeBody == this) proxy->freeBody = nullptr;
    }
    _body.reset();
    _shape.reset();
    _parts.clear();
    _colliders.clear();
}

void FreeBody::Tie(const Joint& joint, FreeBody& connected) {
    // Bullet twists about the x axis of the joint's frame.
    const btQuaternion xToAxis = shortestArcQuat(btVector3(1, 0, 0), ToBullet(joint.axis()).normalized());
    // One world frame, at the owner's origin, is expressed in both bodies. The pose at the moment
    // of tying is therefore the joint's zero, from which swing and twist are measured.
    const btTransform frame = PoseOf(*_owner.object()) * btTransform(xToAxis);
    auto cone = std::make_unique<btConeTwistConstraint>(*connected._body, *_body,
                                                        connected._body->getWorldTransform().inverse() * frame,
                                                        _body->getWorldTransform().inverse() * frame);
    // Equal limits for both swings make the cone round.
    cone->setLimit(btRadians(joint.swing()), btRadians(joint.swing()), btRadians(joint.twist()));
    // Neighbouring limbs overlap at their joint, and contacts between them would fight it.
    _world.addConstraint(cone.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
    _joint = std::move(cone);
    _tiedTo = &connected;
}

void FreeBody::Untie() {
    if (_joint) _world.removeConstraint(_joint.get());
    _joint.reset();
    _tiedTo = nullptr;
}

void FreeBody::ReadOwner(float seconds) {
    const bool wasPlaced = _owner.object()->PoseVersion() != _poseVersion;
    if (wasPlaced) _body->setCenterOfMassTransform(PoseOf(*_owner.object()) * _objectInBody.inverse());
    // A sleeping body would ignore new velocities and pushes. WriteOwner copied Bullet's velocity
    // to the owner, so any difference here means that it was set from outside.
    if (wasPlaced || !_owner._pushes.empty() || ToBullet(_owner._velocity) != _body->getLinearVelocity()) {
        _body->activate();
    }

    // The velocities go in before the pushes, which add to them; the other way round would wipe
    // the pushes out.
    _body->setLinearVelocity(ToBullet(_owner._velocity));
    _body->setAngularVelocity(ToBullet(_owner._angularVelocity) * _body->getAngularFactor());
    for (const RigidBody::Push& push : _owner._pushes) Apply(push, seconds);
    _owner._pushes.clear();

    // Dividing slows the body without ever reversing it, however large the drag. A spin of 20 with
    // a drag of 12 over 1/60 s becomes 20 / 1.2, about 16.7, and is then cut to kMaxSpin.
    const btVector3 spin = _body->getAngularVelocity() / (1 + _owner._angularDrag * seconds);
    _body->setAngularVelocity(spin.length() > kMaxSpin ? spin.normalized() * kMaxSpin : spin);
    _body->setLinearVelocity(_body->getLinearVelocity() / (1 + _owner._drag * seconds));
}

// Turns each mode into an impulse, which Bullet divides by the mass. An acceleration of 10 on 2 kg
// over 0.02 s gives 10 * 0.02 * 2 = 0.4, and so a change of speed of 0.2. Without a position the
// lever is zero and the push does not turn the body.
void FreeBody::Apply(const RigidBody::Push& push, float seconds) {
    const bool lastsTheStep = push.mode == PushMode::Force || push.mode == PushMode::Acceleration;
    const bool ignoresMass = push.mode == PushMode::Acceleration || push.mode == PushMode::VelocityChange;
    const float duration = lastsTheStep ? seconds : 1;

    const btVector3 lever =
        push.position ? ToBullet(*push.position) - _body->getCenterOfMassPosition() : btVector3(0, 0, 0);
    _body->applyImpulse(ToBullet(push.linear) * duration * (ignoresMass ? _owner._mass : 1), lever);
}

// Leaves _poseVersion as it was; RememberOwnerPose is what marks a pose as known.
void FreeBody::WriteOwner() {
    const btTransform pose = _body->getWorldTransform() * _objectInBody;
    _owner.object()->SetPose(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
    _owner._velocity = FromBullet(_body->getLinearVelocity());
    _owner._angularVelocity = FromBullet(_body->getAngularVelocity());
}

void FreeBody::RememberOwnerPose() {
    _poseVersion = _owner.object()->PoseVersion();
}

}  // namespace quindle
