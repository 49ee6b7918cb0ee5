/*
 * Keeps a list of nearby collider pairs with at least one trigger and turns changes in their
 * overlap into Enter, Stay and Exit events. Colliders marked for pairing first add new pairs, then
 * each pair is updated and dropped when it is no longer near. The key set mirrors the list, so a
 * pair is held once and can be found again after it is dropped.
 */
#include "engine/physics/trigger_pairs.h"

#include <algorithm>

namespace quindle {

void TriggerPairs::Update(ColliderSet& colliders, ContactEvents& events) {
    for (auto kind : {ColliderSet::kSolids, ColliderSet::kTriggers}) {
        for (const auto& proxy : colliders.proxies(kind)) {
            if (!proxy->isLive() || !proxy->needsPairing) continue;
            // Solids look only among triggers, and triggers among both kinds, so two solids never
            // form a pair.
            FindPairs(colliders, *proxy, ColliderSet::kTriggers);
            if (proxy->isTrigger) FindPairs(colliders, *proxy, ColliderSet::kSolids);
        }
    }
    size_t kept = 0;
    for (Pair& pair : _pairs) {
        if (Update(pair, colliders, events)) {
            // Kept pairs slide forward over dropped ones, in order and in the same storage.
            _pairs[kept++] = pair;
        } else {
            _keys.erase(pair.key);
        }
    }
    _pairs.resize(kept);
}

void TriggerPairs::FindPairs(ColliderSet& colliders, ColliderProxy& proxy, ColliderSet::Kind among) {
    colliders.ForEachNear(among, proxy.leaf->volume, [&](ColliderProxy& other) {
        if (other.object == proxy.object || !colliders.LayersMeet(proxy.layer, other.layer)) return;
        const uint64_t key = PairKey(proxy, other);
        if (_keys.insert(key).second) _pairs.push_back({&proxy, &other, key});
    });
}

bool TriggerPairs::Update(Pair& pair, const ColliderSet& colliders, ContactEvents& events) {
    const ColliderProxy& a = *pair.a;
    const ColliderProxy& b = *pair.b;
    // A pair with a side that is no longer live goes without an Exit from here.
    if (!a.isLive() || !b.isLive()) return false;

    const bool wasTouching = pair.isTouching;
    bool isNear = true;
    // If neither side moved, the last answer stands.
    if (pair.needsTest || a.hasMoved || b.hasMoved) {
        isNear = Intersect(a.leaf->volume, b.leaf->volume) && colliders.LayersMeet(a.layer, b.layer);
        pair.isTouching = isNear && Intersect(a.box, b.box) && Overlap(a.placed(), b.placed());
        // What passed right through enters now and leaves in the next step. Not so a collider that was only just
        // enabled, or one side would meet the other at a place that it had left by then.
        const btVector3 motion = a.sweep - b.sweep;
        // If `a` moved 3 and `b` moved 1 along an axis, `a` is swept by 2 relative to `b`. The
        // flag stays set after such a pass, so the next step tests again even if both stand still,
        // and `wasTouching` then rules out a second sweep.
        pair.needsTest = isNear && !pair.isTouching && !wasTouching && !motion.isZero() && a.sweepStart &&
                         b.sweepStart && SweptOverlap(a.placed(), motion, b.placed());
        pair.isTouching |= pair.needsTest;
    }

    if (pair.isTouching && !wasTouching) {
        pair.reportsStay = ContactEvents::HearsStay(*a.collider) || ContactEvents::HearsStay(*b.collider);
        events.Add(ContactEvents::Kind::Enter, a, b);
    } else if (pair.isTouching && pair.reportsStay) {
        events.Add(ContactEvents::Kind::Stay, a, b);
    } else if (wasTouching && !pair.isTouching) {
        events.Add(ContactEvents::Kind::Exit, a, b);
    }
    // A pair that is no longer near has stopped touching, so its Exit is sent before it is
    // dropped.
    return isNear;
}

}  // namespace quindle
