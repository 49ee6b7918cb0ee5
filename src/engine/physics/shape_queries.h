// Geometric questions about Bullet shapes placed in the world. Private to physics.
#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <functional>
#include <optional>

namespace quindle {

// A convex shape or a triangle mesh, and where it stands.
struct PlacedShape {
    const btCollisionShape* shape = nullptr;
    btTransform pose;
};

struct Separation {
    float distance = 0;  // negative while they overlap
    btVector3 normal;    // from the other shape towards the convex one
};

struct ShapeRayHit {
    float fraction = 1;
    btVector3 normal;
};

bool Overlap(const PlacedShape& a, const PlacedShape& b);

// Whether `a` touched `b` at some time while it moved by `motion`, relative to `b`, to where it is now.
bool SweptOverlap(const PlacedShape& a, const btVector3& motion, const PlacedShape& b);

// Reports how deep `convex` lies in `other`: once, or for a mesh once for each triangle that it touches.
void ForEachPenetration(const PlacedShape& convex, const PlacedShape& other,
                        const std::function<void(const Separation&)>& report);

// The point itself when it is inside a convex shape.
btVector3 ClosestPointOn(const PlacedShape& shape, const btVector3& point);

std::optional<ShapeRayHit> CastRay(const PlacedShape& shape, const btVector3& from, const btVector3& to);

}  // namespace quindle
