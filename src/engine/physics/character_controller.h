// An upright capsule that is walked by hand: it slides along solid colliders whose layers it meets, and follows steps
// and slopes up and down. It never falls by itself.
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace quindle {

class CharacterController : public CapsuleCollider {
public:
    void Describe(Fields& fields) override;

    void Move(Vec3 displacement);

    // Whether the last move ended on the ground.
    bool isGrounded() const { return _isGrounded; }

private:
    // `size` is the world radius and height.
    Vec3 PushOutOfWalls(Vec3 feet, Vec2 size) const;
    bool IsStoppedBy(const ColliderProxy& other) const;
    std::optional<RayHit> FindGround(Vec3 feet) const;

    float _stepOffset = 0.3f;
    float _slopeLimit = 45;
    bool _isGrounded = false;
};

}  // namespace quindle
