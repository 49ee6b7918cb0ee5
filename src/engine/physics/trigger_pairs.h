// Finds which colliders are in which triggers. It remembers the pairs that are near each other and only tests a pair
// again when one of the two has moved, so still things cost next to nothing. Private to physics.
#pragma once

#include <unordered_set>
#include <vector>

#include "engine/physics/contact_events.h"

namespace quindle {

class TriggerPairs {
public:
    // Call between the set's BeginStep and EndStep.
    void Update(ColliderSet& colliders, ContactEvents& events);

private:
    struct Pair {
        ColliderProxy* a;
        ColliderProxy* b;
        uint64_t key;
        bool isTouching = false;
        bool needsTest = true;
        bool reportsStay = false;  // somebody listens, as seen when they began to touch
    };

    void FindPairs(ColliderSet& colliders, ColliderProxy& proxy, ColliderSet::Kind among);
    // Returns whether the pair is worth keeping.
    static bool Update(Pair& pair, const ColliderSet& colliders, ContactEvents& events);

    std::vector<Pair> _pairs;
    std::unordered_set<uint64_t> _keys;
};

}  // namespace quindle
