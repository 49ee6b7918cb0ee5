// The shapes that objects have for triggers, rays and collisions. A collider follows its object's transform and layer,
// and takes part while it is enabled and its object is active.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

class btCollisionShape;

namespace quindle {

class ColliderProxy;
class RigidBody;

class Collider : public Component {
public:
    void Describe(Fields& fields) override;

    // A trigger reports overlaps and stops nothing.
    bool isTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    Vec3 center() const { return _center; }
    void SetCenter(Vec3 center);

    // The nearest rigid body on this object or above it, or none.
    RigidBody* rigidBody() const;

    // The world box around the shape; also valid while disabled.
    Bounds bounds() const;
    Vec3 NearestInBounds(Vec3 point) const;
    // The point itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const;

    // Says that the last move was a jump, so that triggers lying between the two places do not fire.
    void SkipSweep();

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Call after changing a size.
    void Reshape();

private:
    friend class ColliderProxy;

    // The shape about its own centre, for an object of that world scale.
    virtual std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale) const = 0;

    bool _isTrigger = false;
    Vec3 _center{0};
    ColliderProxy* _proxy = nullptr;
};

class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    Vec3 size() const { return _size; }
    void SetSize(Vec3 size);

private:
    std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;

    Vec3 _size{1};
};

class SphereCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    float radius() const { return _radius; }

private:
    std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;

    float _radius = 0.5f;
};

enum class CapsuleAxis { X, Y, Z };
ENUM_NAMES(CapsuleAxis, X, Y, Z);

class CapsuleCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    float radius() const { return _radius; }
    // From tip to tip.
    float height() const { return _height; }
    void SetSize(float radius, float height, CapsuleAxis axis = CapsuleAxis::Y);

private:
    std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;

    float _radius = 0.5f;
    float _height = 2;
    CapsuleAxis _axis = CapsuleAxis::Y;
};

// The convex hull of `points`, or, with `triangles` (three indices each), exactly those faces. Only a hull can be
// part of a free rigid body, and two meshes of faces never meet.
class MeshCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    void SetMesh(std::vector<Vec3> points, std::vector<int> triangles = {});

private:
    std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;

    std::vector<Vec3> _points;
    std::vector<int> _triangles;
};

}  // namespace quindle
