// Lets the simulation move an object. Its shape is the solid colliders on the object and below it. A kinematic body is
// moved only by its transform and costs nothing; either kind hears the triggers of all its colliders.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace quindle {

enum class PushMode {
    Force,           // newtons over the next step
    Acceleration,    // the same, whatever the mass
    Impulse,         // newton seconds, at once
    VelocityChange,  // the same, whatever the mass
};

class RigidBody final : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    bool isKinematic() const { return _isKinematic; }
    // Turning kinematic stops the body.
    void SetKinematic(bool isKinematic);

    float mass() const { return _mass; }
    void SetMass(float mass);
    float drag() const { return _drag; }
    void SetDrag(float drag) { _drag = drag; }
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag) { _angularDrag = drag; }
    bool useGravity() const { return _useGravity; }
    // Contacts and torques do not turn the body; its transform still can.
    bool freezeRotation() const { return _freezeRotation; }

    // A kinematic body ignores velocities and forces.
    Vec3 velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity);

    void AddForce(Vec3 force, PushMode mode = PushMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 position, PushMode mode = PushMode::Force);
    // Pushes away from `centre`, fading to nothing at `radius` (0: full strength at any distance). The push comes from
    // `upwards` metres below the centre, which lifts.
    void AddBlast(float force, Vec3 centre, float radius, float upwards = 0, PushMode mode = PushMode::Force);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider;
    friend class FreeBody;
    friend class Simulation;

    struct Push {
        Vec3 linear{0};
        std::optional<Vec3> position;  // else the centre of mass
        PushMode mode = PushMode::Force;
    };

    void Add(const Push& push);
    void Stop();

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    bool _freezeRotation = false;
    Vec3 _velocity{0};
    Vec3 _angularVelocity{0};
    std::vector<Push> _pushes;  // waiting for the next step
    bool _needsRebuild = false;
};

// Ties this object's rigid body to another at this object's origin, like a shoulder. The limits are degrees away from
// the pose in which the two became free: `twist` about the local `axis`, `swing` away from it.
class Joint : public Component {
public:
    void Describe(Fields& fields) override;

    void Connect(RigidBody* connected, Vec3 axis, float swing, float twist);

    RigidBody* connected() const { return _connected.get(); }
    Vec3 axis() const { return _axis; }
    float swing() const { return _swing; }
    float twist() const { return _twist; }

private:
    Ref<RigidBody> _connected;
    Vec3 _axis{0, 1, 0};
    float _swing = 45;
    float _twist = 20;
};

}  // namespace quindle
