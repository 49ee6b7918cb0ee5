// The counters of one kind that exist just now. Flights end at the newest, which is the one in the topmost window.
#pragma once

#include <vector>

#include "game/screens/counters/fly_items.h"

namespace quindle {

template <class Counter>
class LiveCounters {
public:
    void Add(Counter* counter) {
        DropDisposed();
        _counters.emplace_back(counter);
    }

    Vec2 FlyInPosition() {
        DropDisposed();
        return FlyInTarget(_counters.empty() ? nullptr : _counters.back()->gpPos);
    }

private:
    void DropDisposed() {
        std::erase_if(_counters, [](const Ref<Counter>& counter) { return !counter; });
    }

    std::vector<Ref<Counter>> _counters;
};

}  // namespace quindle
