// The physical world as a whole: rays, the layer matrix and gravity. It steps once a frame, right after the
// components' OnPhysicsStep, and delivers every trigger and collision of that frame at the end of the step.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/component.h"

namespace quindle {

class Collider;

using LayerMask = uint32_t;
constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOfLayer(int layer) {
    return LayerMask{1} << layer;
}

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

// One side's view of two solid colliders that began to touch, for Component::OnCollisionEnter.
struct Collision {
    Collider* other = nullptr;
    Vec3 point{0};
    Vec3 normal{0};  // away from the other collider
};

enum class RayTriggers { Ignore, Hit };

class Physics {
public:
    // The nearest hit. A ray does not hit a collider that it starts in.
    static std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers = kAllLayers,
                                         RayTriggers triggers = RayTriggers::Ignore);

    // Every layer meets every other until content (LayerMatrix) or code says otherwise.
    static bool LayersMeet(int a, int b);
    static void SetLayersMeet(int a, int b, bool meet);

    static Vec3 gravity();
};

}  // namespace quindle
