// The triggers and collisions found by one step, held back until the step is over. Private to physics.
#pragma once

#include <vector>

#include "engine/physics/collider_set.h"

namespace quindle {

class ContactEvents {
public:
    // In the order of delivery.
    enum class Kind { Collision, Exit, Enter, Stay };

    // `normal` points from `b` to `a`.
    void Add(Kind kind, const ColliderProxy& a, const ColliderProxy& b, Vec3 point = {}, Vec3 normal = {});

    // Tells both sides of each event, older colliders first, and empties the list. An event is dropped once a handler
    // has disabled one of its colliders, so a checker that shuts on its first customer does not serve a second.
    void Deliver();

    static bool HearsStay(const Collider& collider);

private:
    struct Side {
        Ref<Collider> collider;
        uint32_t serial;
    };
    struct Event {
        Kind kind;
        Side older;
        Side newer;
        Vec3 point;
        Vec3 normal;  // towards the older side
    };

    static Collider* StillEnabled(const Side& side);
    void Tell(Collider& collider, Kind kind, const Collision& contact);
    void Tell(SceneObject& object, Kind kind, const Collision& contact);

    std::vector<Event> _events;
};

}  // namespace quindle
