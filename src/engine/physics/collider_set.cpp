/*
 * Keeps one proxy for each enabled collider and copies its object's pose, scale and layer into it
 * on demand, so that searches can run over two trees, one for solids and one for triggers. A step
 * is bracketed by BeginStep, which refreshes both kinds and stretches fast movers over their path,
 * and EndStep, which clears the marks. A removed collider leaves its tree at once, but its proxy
 * stays allocated until EndStep, so pointers to it hold for the rest of the step.
 */
#include "engine/physics/collider_set.h"

#include <algorithm>

#include "engine/physics/bullet_math.h"
#include "engine/physics/simulation.h"

namespace quindle {
namespace {

constexpr float kLeafMargin = 0.4f;
constexpr float kScaleTolerance = 1e-3f;
// Metres a second. A faster move is taken for a jump, and is not swept.
constexpr float kFastestSweep = 200;

}  // namespace

btTransform WorldPoseOf(const Collider& collider) {
    return ToBullet(collider.object()->ToWorld(collider.center()), collider.object()->Rotation());
}

ColliderProxy::ColliderProxy(Collider& collider, uint32_t serial)
    : collider(&collider), object(collider.object()), serial(serial), isTrigger(collider.isTrigger()) {}

bool ColliderProxy::Follow() {
    if (shape && object->PoseVersion() == _poseVersion && object->layer == layer) return false;

    const Vec3 scale = object->WorldScale();
    // The comparison is with the scale the shape was made for, so slow changes add up until they
    // pass the tolerance.
    const bool isReshaped = !shape || glm::distance(scale, _scale) > kScaleTolerance;
    const bool isRelayered = object->layer != layer;
    if (isReshaped) {
        _scale = scale;
        shape = collider->MakeShape(scale);
        btVector3 low, high;
        shape->getAabb(btTransform::getIdentity(), low, high);
        thickness = (high - low)[(high - low).minAxis()];
    }
    if (freeBody && (isReshaped || isRelayered)) freeBody->Invalidate();
    // An earlier mark has to survive a second refresh within the same step, hence the or.
    needsPairing |= isRelayered;
    hasMoved = true;
    layer = object->layer;
    pose = WorldPoseOf(*collider);
    shape->getAabb(pose, box.tMins(), box.tMaxs());
    _poseVersion = object->PoseVersion();
    return true;
}

ColliderSet& ColliderSet::inst() {
    static auto& set = *new ColliderSet;  // never freed: colliders may outlive the other statics
    return set;
}

void ColliderSet::Add(Collider& collider) {
    auto proxy = std::make_unique<ColliderProxy>(collider, _nextSerial++);
    proxy->Link(proxy.get());
    _proxies[KindOf(*proxy)].push_back(std::move(proxy));
}

void ColliderSet::Remove(Collider& collider) {
    ColliderProxy* proxy = ColliderProxy::Of(collider);
    if (!proxy) return;
    if (proxy->leaf) _trees[KindOf(*proxy)].remove(proxy->leaf);
    if (proxy->freeBody) proxy->freeBody->Invalidate();
    // Unlinking goes through the collider pointer, so it must come before that is cleared.
    proxy->Link(nullptr);
    proxy->collider = nullptr;
}

void ColliderSet::Refresh(Kind kind) {
    for (const auto& proxy : _proxies[kind]) {
        if (proxy->isLive() && proxy->Follow()) Enclose(*proxy, proxy->box);
    }
}

void ColliderSet::Enclose(ColliderProxy& proxy, btDbvtVolume box) {
    // The leaf has 0.4 to spare on each side, so the tree is touched only when the box leaves it.
    // The box is a copy, and growing it keeps the proxy's own one tight.
    if (proxy.leaf && proxy.leaf->volume.Contain(box)) return;
    btDbvt& tree = _trees[KindOf(proxy)];
    box.Expand(btVector3(kLeafMargin, kLeafMargin, kLeafMargin));
    if (proxy.leaf) {
        tree.update(proxy.leaf, box);
    } else {
        proxy.leaf = tree.insert(box, &proxy);
    }
    proxy.needsPairing = true;
}

void ColliderSet::BeginStep(float seconds) {
    for (Kind kind : {kSolids, kTriggers}) {
        Refresh(kind);
        _trees[kind].optimizeIncremental(1);
        for (const auto& proxy : _proxies[kind]) {
            if (!proxy->isLive() || !proxy->hasMoved || !proxy->sweepStart) continue;
            const btVector3 motion = proxy->pose.getOrigin() - *proxy->sweepStart;
            const float distance = motion.length();
            // With thickness 1 and a step of 1/60 s, a move of 0.6 is swept, 0.5 is too short to
            // skip past anything, and 4 exceeds 200 / 60 = 3.33 and counts as a jump.
            if (distance <= proxy->thickness / 2 || distance > kFastestSweep * seconds) continue;
            proxy->sweep = motion;
            btDbvtVolume swept = proxy->box;
            // The box is already at the new place, so it is stretched backwards to where the
            // motion began.
            swept.SignedExpand(-motion);
            Enclose(*proxy, swept);
        }
    }
}

void ColliderSet::EndStep() {
    for (auto& proxies : _proxies) {
        std::erase_if(proxies, [](const auto& proxy) { return !proxy->isLive(); });
        for (const auto& proxy : proxies) {
            if (proxy->hasMoved || !proxy->sweepStart) proxy->sweepStart = proxy->pose.getOrigin();
            proxy->sweep.setZero();
            proxy->hasMoved = false;
            proxy->needsPairing = false;
        }
    }
}

void ColliderSet::SetLayersMeet(int a, int b, bool meet) {
    // Both rows are written to keep the table symmetric. It stores what is ignored, so its initial
    // zeros let all layers meet.
    for (auto [layer, other] : {std::pair(a, b), std::pair(b, a)}) {
        LayerMask& ignored = _layersIgnored.at(layer);
        ignored = meet ? ignored & ~MaskOfLayer(other) : ignored | MaskOfLayer(other);
    }
    for (const auto& proxies : _proxies) {
        for (const auto& proxy : proxies) {
            proxy->needsPairing = proxy->hasMoved = true;
            if (proxy->isLive() && proxy->freeBody) proxy->freeBody->Invalidate();
        }
    }
}

}  // namespace quindle
