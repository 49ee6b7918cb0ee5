/*
 * Moves the free rigid bodies through a private Bullet world and carries the results back to their
 * owners. Each step rebuilds changed bodies, reads the owners, brings in the solid colliders
 * nearby as kinematic obstacles, simulates, writes the owners and reports new contacts, and this
 * order matters. Bodies and obstacles share one world; a contact is traced back to its collider
 * through the user pointer of a body or the user index of an obstacle.
 */
#include "engine/physics/simulation.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet_math.h"

namespace quindle {
namespace {

constexpr float kLongestSubstep = 1 / 40.f;
constexpr float kObstacleReach = 0.5f;
constexpr float kObstacleFriction = 0.8f;
constexpr float kContactDistance = 0.01f;

}  // namespace

Simulation& Simulation::inst() {
    static auto& simulation = *new Simulation;  // never freed: bodies may outlive the other statics
    return simulation;
}

void Simulation::Add(RigidBody& body) {
    // Nothing is built here; the flag leaves that to the next Step.
    body._needsRebuild = true;
    // It may take colliders from a body above it.
    SceneObject* parent = body.object()->parent();
    if (RigidBody* above = parent ? parent->GetInParents<RigidBody>() : nullptr) above->_needsRebuild = true;
    _bodies.push_back(std::make_unique<FreeBody>(body, _world));
}

void Simulation::Remove(RigidBody& body) {
    const auto found = std::ranges::find(_bodies, &body, [](const auto& free) { return &free->_owner; });
    if (found == _bodies.end()) return;
    // `_tiedTo` is a plain pointer, so ties to this body must go before the erase destroys it.
    UntieFrom(**found);
    _bodies.erase(found);
}

void Simulation::UntieFrom(const FreeBody& body) {
    for (const auto& other : _bodies) {
        if (other->_tiedTo == &body) other->Untie();
    }
}

void Simulation::Step(float seconds, ContactEvents& events) {
    // With no bodies but some obstacles left, the step still runs, so that those are cleared away.
    if (seconds <= 0 || (_bodies.empty() && _obstacles.empty())) return;

    ColliderSet::inst().Refresh(ColliderSet::kSolids);
    RebuildChangedBodies();
    for (const auto& body : _bodies) body->ReadOwner(seconds);
    UpdateObstacles(seconds);

    _world.setGravity(ToBullet(gravity));
    // A step of 0.06 s gives ceil(2.4) = 3 substeps of 0.02 s. The 0 passed to Bullet makes it
    // advance by exactly that time, without its own fixed-step clock.
    const int substeps = static_cast<int>(std::ceil(seconds / kLongestSubstep));
    for (int i = 0; i < substeps; ++i) _world.stepSimulation(seconds / static_cast<float>(substeps), 0);

    for (const auto& body : _bodies) body->WriteOwner();
    // This waits until every owner is written, so no body remembers a pose that a later write of
    // this step changes.
    for (const auto& body : _bodies) body->RememberOwnerPose();
    ReportCollisions(events);
}

void Simulation::RebuildChangedBodies() {
    bool hasRebuilt = false;
    for (const auto& body : _bodies) {
        if (!body->_owner._needsRebuild) continue;
        // Joints of other bodies hold on to the Bullet body that Build replaces, so they are
        // undone first and tied again below.
        UntieFrom(*body);
        body->Build();
        hasRebuilt = true;
    }
    if (!hasRebuilt) return;

    std::ranges::stable_sort(_bodies, {}, [](const auto& body) { return body->_depth; });
    // All bodies are looked at, not just the rebuilt ones, since untying also took joints from
    // others. Tying waits until both ends are built. A joint whose other end is not in the list
    // stays untied until a later rebuild.
    for (const auto& body : _bodies) {
        const Joint* joint = body->_joint ? nullptr : body->_owner.object()->Get<Joint>();
        if (!joint) continue;
        const auto connected = std::ranges::find(_bodies, joint->connected(), [](const auto& b) { return &b->_owner; });
        if (connected != _bodies.end()) body->Tie(*joint, **connected);
    }
}

void Simulation::UpdateObstacles(float seconds) {
    for (const auto& free : _bodies) {
        const btRigidBody& body = *free->_body;
        const auto mask = static_cast<LayerMask>(body.getBroadphaseHandle()->m_collisionFilterMask);
        btDbvtVolume reach;
        body.getAabb(reach.tMins(), reach.tMaxs());
        reach.Expand(btVector3(kObstacleReach, kObstacleReach, kObstacleReach));
        // This grows the box only in the direction of travel: -0.5..1.5 at 10 m/s for 0.1 s
        // becomes -0.5..2.5.
        reach.SignedExpand(body.getLinearVelocity() * seconds);
        ColliderSet::inst().ForEachNear(ColliderSet::kSolids, reach, [&](const ColliderProxy& proxy) {
            // Colliders of free bodies are left out, as they are in the world already through
            // their own body.
            if (!proxy.freeBody && (mask & MaskOfLayer(proxy.layer))) NeedObstacle(proxy);
        });
    }

    bool hasLostSupport = false;
    for (auto it = _obstacles.begin(); it != _obstacles.end();) {
        Obstacle& obstacle = it->second;
        // Reads the mark and clears it for the next step. What no body asked for this time is
        // removed below.
        if (std::exchange(obstacle.isNeeded, false)) {
            ++it;
            continue;
        }
        // Only a collider that is gone counts, not one merely out of reach. Bodies asleep on it
        // would otherwise stay hanging in the air.
        hasLostSupport |= !obstacle.collider || !ColliderProxy::Of(*obstacle.collider);
        _world.removeRigidBody(obstacle.body.get());
        it = _obstacles.erase(it);
    }
    if (hasLostSupport) {
        for (const auto& free : _bodies) free->_body->activate();
    }
}

void Simulation::NeedObstacle(const ColliderProxy& proxy) {
    Obstacle& obstacle = _obstacles[proxy.serial];
    // Several bodies may be near the same collider; the first one sets the obstacle up for this
    // step.
    if (std::exchange(obstacle.isNeeded, true)) return;

    // The shape and the layer's filter are given when the body is made and added, so a change of
    // either needs a new body.
    if (obstacle.body && (obstacle.shape != proxy.shape || obstacle.layer != proxy.layer)) {
        _world.removeRigidBody(obstacle.body.get());
        obstacle.body.reset();
    }
    if (!obstacle.body) {
        obstacle.collider = proxy.collider;
        // Bullet keeps a bare pointer to the shape, and this shared one keeps it alive.
        obstacle.shape = proxy.shape;
        obstacle.layer = proxy.layer;
        obstacle.body = std::make_unique<btRigidBody>(0.f, nullptr, proxy.shape.get());
        // Placed before the comparison below, so a new obstacle does not seem to have moved there
        // from elsewhere.
        obstacle.body->setCenterOfMassTransform(proxy.pose);
        obstacle.body->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        obstacle.body->setFriction(kObstacleFriction);
        obstacle.body->setUserIndex(static_cast<int>(proxy.serial));
        _world.addRigidBody(obstacle.body.get(), static_cast<int>(MaskOfLayer(proxy.layer)),
                            static_cast<int>(ColliderSet::inst().layersMetBy(proxy.layer)));
    }

    // Bullet works out the velocity of an awake obstacle from its last pose; a sleeping one lets its load sleep too.
    btRigidBody& body = *obstacle.body;
    const bool hasMoved = !(body.getWorldTransform() == proxy.pose);
    body.setWorldTransform(proxy.pose);
    body.forceActivationState(hasMoved ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    // Bullet does not work out velocities for a sleeping obstacle, so those of its last movement
    // would stay and drag along what touches it.
    if (!hasMoved) {
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    }
}

void Simulation::ReportCollisions(ContactEvents& events) {
    std::set<uint64_t> touching;
    for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& contact = manifold.getContactPoint(j);
            // Bullet also keeps contact points of shapes that are still slightly apart.
            if (contact.getDistance() > kContactDistance) continue;
            const ColliderProxy* a = ProxyOf(*manifold.getBody0(), contact.m_index0);
            const ColliderProxy* b = ProxyOf(*manifold.getBody1(), contact.m_index1);
            // The insert runs for known pairs too, so they are remembered for the next step. It
            // also reports a pair once when several manifolds join the same two colliders.
            if (a && b && touching.insert(PairKey(*a, *b)).second && !_touching.contains(PairKey(*a, *b))) {
                events.Add(ContactEvents::Kind::Collision, *a, *b, FromBullet(contact.getPositionWorldOnB()),
                           FromBullet(contact.m_normalWorldOnB));
            }
            break;
        }
    }
    // Replaces the old set, so a pair that parts and meets again is reported again.
    _touching = std::move(touching);
}

const ColliderProxy* Simulation::ProxyOf(const btCollisionObject& object, int part) const {
    const auto* free = static_cast<const FreeBody*>(object.getUserPointer());
    if (!free) return ColliderProxy::Of(*_obstacles.at(static_cast<uint32_t>(object.getUserIndex())).collider);
    if (free->_colliders.empty()) return nullptr;
    // The part is used as an index into the colliders. Any other value, such as -1, falls back to
    // the first collider.
    const bool isPart = part >= 0 && part < std::ssize(free->_colliders);
    return ColliderProxy::Of(*free->_colliders[isPart ? static_cast<size_t>(part) : 0]);
}

}  // namespace quindle
