/*
 * Queues the contacts that a step finds and tells both sides of each one afterwards. Add stores a
 * pair with the lower serial first. Deliver sorts the queue, checks before each event that both
 * colliders still carry the serials they were queued with, and passes it to Tell, which goes
 * through the components of the collider's object and then those of its rigid body's object.
 */
#include "engine/physics/contact_events.h"

#include <algorithm>
#include <tuple>

#include "engine/physics/rigid_body.h"

namespace quindle {

void ContactEvents::Add(Kind kind, const ColliderProxy& a, const ColliderProxy& b, Vec3 point, Vec3 normal) {
    // The swapped call cannot swap again, since its serials are then in order. Serials 7 and 3 are
    // stored as 3 and 7 with the normal negated, so that it still points towards the older side.
    if (a.serial > b.serial) return Add(kind, b, a, point, -normal);
    _events.push_back({kind, {a.collider, a.serial}, {b.collider, b.serial}, point, normal});
}

void ContactEvents::Deliver() {
    // Sorting by kind and then by both serials makes the order of delivery independent of the
    // order in which contacts were found.
    std::ranges::sort(_events, {}, [](const Event& e) { return std::tuple(e.kind, e.older.serial, e.newer.serial); });
    for (const Event& event : _events) {
        Collider* older = StillEnabled(event.older);
        Collider* newer = StillEnabled(event.newer);
        if (!older || !newer) continue;
        // Both sides hear of it, whatever the first one does: destroyed objects last until the end of the frame.
        Tell(*older, event.kind, {newer, event.point, event.normal});
        Tell(*newer, event.kind, {older, event.point, -event.normal});
    }
    _events.clear();
}

Collider* ContactEvents::StillEnabled(const Side& side) {
    const ColliderProxy* proxy = side.collider ? ColliderProxy::Of(*side.collider) : nullptr;
    // A collider whose proxy now has another serial counts as gone, even though the collider
    // itself exists.
    return proxy && proxy->serial == side.serial ? proxy->collider : nullptr;
}

void ContactEvents::Tell(Collider& collider, Kind kind, const Collision& contact) {
    SceneObject* object = collider.object();
    Tell(*object, kind, contact);
    // The first Tell may have destroyed or detached the object, so both are asked again here. A
    // body on the collider's own object is skipped below, or its components would hear twice.
    RigidBody* body = object->IsAlive() && object->parent() ? collider.rigidBody() : nullptr;
    if (body && body->object() != object) Tell(*body->object(), kind, contact);
}

// Disabled components hear too, so that a trigger can wake them. By index: a handler may add a component.
void ContactEvents::Tell(SceneObject& object, Kind kind, const Collision& contact) {
    // The conditions are tested before each component, so a handler that destroys or deactivates
    // the object silences the rest.
    for (size_t i = 0; object.IsAlive() && object.IsActive() && i < object.components().size(); ++i) {
        Component& component = *object.components()[i];
        Guarded(component.componentType().name, [&] {
            switch (kind) {
                case Kind::Collision:
                    return component.OnCollisionEnter(contact);
                case Kind::Exit:
                    return component.OnTriggerExit(*contact.other);
                case Kind::Enter:
                    return component.OnTriggerEnter(*contact.other);
                case Kind::Stay:
                    return component.OnTriggerStay(*contact.other);
            }
        });
    }
}

// Looks at the two objects that Tell would reach: the collider's own and its body's.
bool ContactEvents::HearsStay(const Collider& collider) {
    const auto hears = [](const SceneObject& object) {
        return std::ranges::any_of(object.components(),
                                   [](auto& each) { return each->componentType().hearsTriggerStay; });
    };
    const RigidBody* body = collider.rigidBody();
    return hears(*collider.object()) || (body && hears(*body->object()));
}

}  // namespace quindle
