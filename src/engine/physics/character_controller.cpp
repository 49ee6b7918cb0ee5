/*
 * A move is cut into short strides, and each one is first pushed sideways out of walls and then
 * set on the ground found under it. Only the feet position is carried from stride to stride; the
 * object itself is moved once, at the end. The collider set is refreshed before the first stride,
 * because the wall and ground searches read its trees.
 */
#include "engine/physics/character_controller.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider_set.h"

namespace quindle {
namespace {

constexpr int kMostStrides = 64;
constexpr int kPushPasses = 4;
// The gap left to a wall after a push, and the rise that still counts as level ground.
constexpr float kSkin = 0.001f;
constexpr float kLeastWallLean = 0.1f;

}  // namespace

REGISTER_COMPONENT(CharacterController);

void CharacterController::Describe(Fields& fields) {
    CapsuleCollider::Describe(fields);
    fields("stepOffset", _stepOffset)("slopeLimit", _slopeLimit);
}

void CharacterController::Move(Vec3 displacement) {
    ColliderSet::inst().Refresh(ColliderSet::kSolids);
    const Bounds box = bounds();
    const Vec3 start(box.center().x, box.min.y, box.center().z);
    const Vec2 size(box.extents().x, box.size().y);

    // Strides shorter than the radius cannot get through a wall.
    const int strides = std::clamp(static_cast<int>(std::ceil(2 * Length(displacement) / size.x)), 1, kMostStrides);
    Vec3 feet = start;
    for (int i = 0; i < strides; ++i) {
        Vec3 next = PushOutOfWalls(feet + displacement / static_cast<float>(strides), size);
        // An upward move looks for no ground, or it would be pulled straight back down.
        const std::optional<RayHit> ground = displacement.y <= 0 ? FindGround(next) : std::nullopt;
        // Ground that is too steep ends the whole move at the previous stride, but only when it
        // rises; steep ground is still followed downwards.
        if (ground && ground->point.y > feet.y + kSkin && Angle(ground->normal, kUp) > _slopeLimit) break;
        if (ground) next.y = ground->point.y;
        _isGrounded = ground.has_value();
        feet = next;
    }
    object()->SetPosition(Position() + feet - start);
}

// The capsule is lifted by a step's height, so that it is the ground that carries it over kerbs.
Vec3 CharacterController::PushOutOfWalls(Vec3 feet, Vec2 size) const {
    // With height 2, radius 0.5 and step 0.3 the capsule is 1.7 tall and spans 0.3 to 2 above the
    // feet. It never gets shorter than a sphere.
    const float height = std::max(size.y - _stepOffset, 2 * size.x);
    const btCapsuleShape capsule(size.x, height - 2 * size.x);
    for (int pass = 0; pass < kPushPasses; ++pass) {
        const PlacedShape body{&capsule, ToBullet(feet + kUp * (_stepOffset + height / 2), Quat(1, 0, 0, 0))};
        btDbvtVolume box;
        capsule.getAabb(body.pose, box.tMins(), box.tMaxs());

        Vec3 deepest(0);
        ColliderSet::inst().ForEachNear(ColliderSet::kSolids, box, [&](const ColliderProxy& other) {
            if (!IsStoppedBy(other)) return;
            ForEachPenetration(body, other.placed(), [&](const Separation& overlap) {
                const Vec3 sideways(overlap.normal.x(), 0, overlap.normal.z());
                // A nearly vertical normal belongs to a floor or ceiling, which FindGround deals
                // with.
                if (Length(sideways) < kLeastWallLean) return;
                const Vec3 push = Normalized(sideways) * (kSkin - overlap.distance);
                // Only the deepest push is applied in a pass, since leaving one wall of a corner
                // may mean entering the other; the next pass looks again.
                if (SqrLength(push) > SqrLength(deepest)) deepest = push;
            });
        });
        if (deepest == Vec3(0)) break;
        feet += deepest;
    }
    return feet;
}

std::optional<RayHit> CharacterController::FindGround(Vec3 feet) const {
    const std::array ends = {ToBullet(feet + kUp * _stepOffset), ToBullet(feet - kUp * _stepOffset)};
    std::optional<RayHit> highest;
    const btDbvtVolume box = btDbvtVolume::FromPoints(ends.data(), 2);
    ColliderSet::inst().ForEachNear(ColliderSet::kSolids, box, [&](const ColliderProxy& other) {
        const auto hit = IsStoppedBy(other) ? CastRay(other.placed(), ends[0], ends[1]) : std::nullopt;
        if (!hit) return;
        const Vec3 point = FromBullet(ends[0].lerp(ends[1], hit->fraction));
        if (!highest || point.y > highest->point.y) highest = RayHit{other.collider, point, FromBullet(hit->normal)};
    });
    return highest;
}

bool CharacterController::IsStoppedBy(const ColliderProxy& other) const {
    return Physics::LayersMeet(object()->layer, other.layer) && !other.object->IsInside(object());
}

}  // namespace quindle
