// The enabled colliders, as shapes placed in the world and sorted into bounding-box trees. Private to physics.
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/shape_queries.h"

namespace quindle {

class FreeBody;

btTransform WorldPoseOf(const Collider& collider);

// One collider from its enabling to its disabling: enabled again it is a new proxy, and so enters its triggers again.
class ColliderProxy {
public:
    ColliderProxy(Collider& collider, uint32_t serial);

    // The proxy of an enabled collider, else none.
    static ColliderProxy* Of(const Collider& collider) { return collider._proxy; }

    // Catches up with the collider's object. Returns whether anything had changed.
    bool Follow();
    void ForgetShape() { shape.reset(); }

    bool isLive() const { return collider != nullptr; }
    PlacedShape placed() const { return {shape.get(), pose}; }

    Collider* collider;  // none once disabled
    SceneObject* object;
    const uint32_t serial;
    const bool isTrigger;
    int layer = 0;

    std::shared_ptr<btCollisionShape> shape;
    btTransform pose;
    btDbvtVolume box;
    float thickness = 0;  // of the shape, across its thinnest side

    btDbvtNode* leaf = nullptr;  // its box is roomier than `box`, so that small moves leave the tree alone
    bool needsPairing = true;    // the leaf or the layer changed since the last step
    bool hasMoved = true;        // since the last step
    std::optional<btVector3> sweepStart;
    btVector3 sweep{0, 0, 0};  // this step's motion, when it was fast enough to pass through something

    FreeBody* freeBody = nullptr;

private:
    friend class ColliderSet;

    void Link(ColliderProxy* proxy) { collider->_proxy = proxy; }

    uint32_t _poseVersion = 0;
    Vec3 _scale{0};
};

// The same for either order.
inline uint64_t PairKey(const ColliderProxy& a, const ColliderProxy& b) {
    return uint64_t{std::min(a.serial, b.serial)} << 32 | std::max(a.serial, b.serial);
}

class ColliderSet {
public:
    enum Kind { kSolids, kTriggers };

    static ColliderSet& inst();

    void Add(Collider& collider);
    void Remove(Collider& collider);

    // Brings the proxies of that kind up to date with their objects.
    void Refresh(Kind kind);
    // Refreshes everything and works out the sweeps of a step that long.
    void BeginStep(float seconds);
    // Clears the step's marks and frees the proxies of disabled colliders, which nothing may hold past this point.
    void EndStep();

    // In the order of their enabling. Disabled ones stay until the end of the next step.
    const std::vector<std::unique_ptr<ColliderProxy>>& proxies(Kind kind) const { return _proxies[kind]; }

    template <class Visit>
    void ForEachNear(Kind kind, const btDbvtVolume& box, Visit visit) {
        struct Policy : btDbvt::ICollide {
            explicit Policy(Visit& visit) : visit(visit) {}
            void Process(const btDbvtNode* leaf) override { visit(*static_cast<ColliderProxy*>(leaf->data)); }
            Visit& visit;
        } policy(visit);
        _trees[kind].collideTVNoStackAlloc(_trees[kind].m_root, box, _stack, policy);
    }

    LayerMask layersMetBy(int layer) const { return ~_layersIgnored[layer]; }
    bool LayersMeet(int a, int b) const { return layersMetBy(a) & MaskOfLayer(b); }
    void SetLayersMeet(int a, int b, bool meet);

private:
    static Kind KindOf(const ColliderProxy& proxy) { return proxy.isTrigger ? kTriggers : kSolids; }

    void Enclose(ColliderProxy& proxy, btDbvtVolume box);

    std::array<std::vector<std::unique_ptr<ColliderProxy>>, 2> _proxies;
    std::array<btDbvt, 2> _trees;
    btNodeStack _stack;
    std::array<LayerMask, 32> _layersIgnored{};
    uint32_t _nextSerial = 1;
};

}  // namespace quindle
