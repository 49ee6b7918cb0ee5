/*
 * Turns the sizes set on a component into Bullet shapes, with the object's world scale worked in
 * by MakeShape. While a collider is enabled, its proxy in ColliderSet keeps such a shape, and the
 * setters only discard it so that the next refresh makes a new one. Bounds and closest points are
 * instead answered from a shape made on the spot, so they need neither a proxy nor a refresh, at
 * the price of building it on each call.
 */
#include "engine/physics/collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider_set.h"
#include "engine/physics/rigid_body.h"

namespace quindle {
namespace {

constexpr float kLeastSize = 1e-3f;
constexpr float kMeshMargin = 0.01f;

// A mesh of faces together with the data that Bullet only points at.
struct OwnedTriangleMesh {
    btTriangleMesh faces;
    // Filled in only once the faces have their final address, and declared after them so that it
    // is destroyed first.
    std::optional<btBvhTriangleMeshShape> shape;
};

// A mirrored axis counts by its size and a flat one gets a minimum: (-2, 0, 1) becomes (2, 0.001,
// 1).
Vec3 Magnitudes(Vec3 scale) {
    return glm::max(glm::abs(scale), kLeastSize);
}

}  // namespace

REGISTER_COMPONENT(Collider);
REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);
REGISTER_COMPONENT(MeshCollider);

void Collider::Describe(Fields& fields) {
    fields("center", _center)("trigger", _isTrigger);
}

void Collider::OnEnable() {
    ColliderSet::inst().Add(*this);
    // A new proxy has no free body yet through which the change could be noticed, so the rigid
    // body is told directly. Triggers are no part of a body.
    if (RigidBody* body = _isTrigger ? nullptr : rigidBody()) body->_needsRebuild = true;
}

void Collider::OnDisable() {
    ColliderSet::inst().Remove(*this);
}

void Collider::SetTrigger(bool isTrigger) {
    // The value is stored even when the collider is disabled. An enabled one needs a new proxy,
    // because a proxy's kind is fixed and decides which tree it is in; removal goes by the old
    // proxy's kind, so the changed flag does not disturb it.
    if (std::exchange(_isTrigger, isTrigger) == isTrigger || !_proxy) return;
    OnDisable();
    OnEnable();
}

void Collider::SetCenter(Vec3 center) {
    _center = center;
    // Moving the centre leaves the object's pose version alone, so dropping the shape is what
    // makes the proxy catch up.
    Reshape();
}

void Collider::Reshape() {
    if (_proxy) _proxy->ForgetShape();
}

void Collider::SkipSweep() {
    // Without a start BeginStep sweeps nothing, and EndStep then takes the new place as the start.
    if (_proxy) _proxy->sweepStart.reset();
}

// Contacts ask this of both sides every frame, so it compares types rather than casting each component on the way up:
// a rigid body has no subclasses.
RigidBody* Collider::rigidBody() const {
    static const ComponentType& kBody = ComponentTypeOf<RigidBody>();
    for (const SceneObject* at = object(); at; at = at->parent()) {
        for (const auto& component : at->components()) {
            if (&component->componentType() == &kBody) return static_cast<RigidBody*>(component.get());
        }
    }
    return nullptr;
}

Bounds Collider::bounds() const {
    btVector3 low, high;
    MakeShape(object()->WorldScale())->getAabb(WorldPoseOf(*this), low, high);
    return {FromBullet(low), FromBullet(high)};
}

Vec3 Collider::NearestInBounds(Vec3 point) const {
    return bounds().ClosestPoint(point);
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const auto shape = MakeShape(object()->WorldScale());
    return FromBullet(ClosestPointOn({shape.get(), WorldPoseOf(*this)}, ToBullet(point)));
}

void BoxCollider::Describe(Fields& fields) {
    fields("size", _size);
    Collider::Describe(fields);
}

void BoxCollider::SetSize(Vec3 size) {
    _size = size;
    Reshape();
}

std::shared_ptr<btCollisionShape> BoxCollider::MakeShape(Vec3 scale) const {
    // Bullet takes half sizes: a size of 1 at scale 2 gives 1.
    return std::make_shared<btBoxShape>(ToBullet(Magnitudes(_size * scale / 2.f)));
}

void SphereCollider::Describe(Fields& fields) {
    fields("radius", _radius);
    Collider::Describe(fields);
}

std::shared_ptr<btCollisionShape> SphereCollider::MakeShape(Vec3 scale) const {
    const Vec3 radii = Magnitudes(scale * _radius);
    // A sphere cannot be stretched, so the largest axis wins: radius 0.5 at scale (1, 2, 3)
    // becomes 1.5.
    return std::make_shared<btSphereShape>(std::max({radii.x, radii.y, radii.z}));
}

void CapsuleCollider::Describe(Fields& fields) {
    fields("radius", _radius)("height", _height)("axis", _axis);
    Collider::Describe(fields);
}

void CapsuleCollider::SetSize(float radius, float height, CapsuleAxis axis) {
    _radius = radius;
    _height = height;
    _axis = axis;
    Reshape();
}

std::shared_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vec3 scale) const {
    scale = Magnitudes(scale);
    // The enum's order matches the vector's components. An upright capsule of radius 0.5 and
    // height 2 at scale (1, 2, 3) gets radius 1.5 and a shaft of 4 - 3 = 1; one that is too short
    // for its radius becomes a sphere.
    const int along = static_cast<int>(_axis);
    const float radius = _radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    const float shaft = std::max(_height * scale[along] - 2 * radius, 0.f);
    if (_axis == CapsuleAxis::X) return std::make_shared<btCapsuleShapeX>(radius, shaft);
    if (_axis == CapsuleAxis::Z) return std::make_shared<btCapsuleShapeZ>(radius, shaft);
    return std::make_shared<btCapsuleShape>(radius, shaft);
}

void MeshCollider::Describe(Fields& fields) {
    fields("points", _points)("triangles", _triangles);
    Collider::Describe(fields);
}

void MeshCollider::Validate() const {
    Require(_points.size() >= 3, "a mesh needs three points or more");
    Require(_triangles.size() % 3 == 0, "each triangle needs three indices");
    for (int index : _triangles) Require(index >= 0 && index < std::ssize(_points), "an index has no point");
}

void MeshCollider::SetMesh(std::vector<Vec3> points, std::vector<int> triangles) {
    _points = std::move(points);
    _triangles = std::move(triangles);
    Reshape();
}

std::shared_ptr<btCollisionShape> MeshCollider::MakeShape(Vec3 scale) const {
    if (_triangles.empty()) {
        auto hull = std::make_shared<btConvexHullShape>();
        hull->setMargin(kMeshMargin);
        // Passing false puts off the update of the local box, which is done once after the last
        // point.
        for (Vec3 point : _points) hull->addPoint(ToBullet(point * scale), false);
        hull->recalcLocalAabb();
        return hull;
    }
    const auto mesh = std::make_shared<OwnedTriangleMesh>();
    const auto corner = [&](size_t i) { return ToBullet(_points.at(_triangles[i]) * scale); };
    for (size_t i = 0; i + 2 < _triangles.size(); i += 3)
        mesh->faces.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    // The returned pointer aims at the shape but shares ownership of the whole mesh, so the faces
    // live as long as the shape is held.
    return {mesh, &mesh->shape.emplace(&mesh->faces, /*useQuantizedAabbCompression=*/true)};
}

}  // namespace quindle
