// The Bullet world that moves the free rigid bodies. Private to physics.
//
// It holds only those bodies and the solid colliders that are near them, so a scene where nothing tumbles pays nothing.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/physics/contact_events.h"
#include "engine/physics/rigid_body.h"

namespace quindle {

// Bullet's side of an enabled rigid body that is not kinematic.
class FreeBody {
public:
    FreeBody(RigidBody& owner, btDynamicsWorld& world) : _owner(owner), _world(world) {}
    ~FreeBody();

    // Its colliders changed.
    void Invalidate() { _owner._needsRebuild = true; }

private:
    friend class Simulation;

    void Build();
    void GatherColliders(SceneObject& object);
    btTransform BuildShape();
    void Unbuild();
    void Tie(const Joint& joint, FreeBody& connected);
    void Untie();

    void ReadOwner(float seconds);
    void Apply(const RigidBody::Push& push, float seconds);
    void WriteOwner();
    void RememberOwnerPose();

    RigidBody& _owner;
    btDynamicsWorld& _world;
    std::vector<Ref<Collider>> _colliders;
    std::vector<std::shared_ptr<btCollisionShape>> _parts;
    std::shared_ptr<btCollisionShape> _shape;
    std::unique_ptr<btRigidBody> _body;
    std::unique_ptr<btTypedConstraint> _joint;
    FreeBody* _tiedTo = nullptr;
    btTransform _objectInBody;
    uint32_t _poseVersion = 0;
    int _depth = 0;
};

class Simulation {
public:
    static Simulation& inst();

    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    void Step(float seconds, ContactEvents& events);

    Vec3 gravity{0, -9.81f, 0};

private:
    // A solid collider that is no part of a free body, standing in Bullet's world while such a body is near.
    struct Obstacle {
        Ref<Collider> collider;
        std::shared_ptr<btCollisionShape> shape;
        std::unique_ptr<btRigidBody> body;
        int layer = 0;
        bool isNeeded = false;
    };

    void RebuildChangedBodies();
    void UntieFrom(const FreeBody& body);
    void UpdateObstacles(float seconds);
    void NeedObstacle(const ColliderProxy& proxy);
    void ReportCollisions(ContactEvents& events);
    const ColliderProxy* ProxyOf(const btCollisionObject& object, int part) const;

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};

    std::vector<std::unique_ptr<FreeBody>> _bodies;  // parents before their children
    std::map<uint32_t, Obstacle> _obstacles;         // by the proxy's serial
    std::set<uint64_t> _touching;
};

}  // namespace quindle
