// A touch on its way up from the node that was hit to the stage, and the lists of those who want to hear of it.
#pragma once

#include "engine/core/delegate.h"
#include "engine/core/math.h"

namespace quindle::ui {

class Node;

struct TouchEvent {
    // The finger, in global coordinates.
    Vec2 position;
    // The node that was hit, and the node whose handlers are running.
    Node* target = nullptr;
    Node* sender = nullptr;
    bool stopped = false;

    // Keeps the touch from the sender's parents.
    void StopPropagation() { stopped = true; }
};

// Like a Delegate, but a handler may take the TouchEvent& or nothing.
class TouchHandlers {
public:
    template <class Owner, class Function>
    void Add(Owner owner, Function function) {
        ListFor<Owner, Function>().Add(owner, std::move(function));
    }
    template <class Owner, class Method>
    void Remove(Owner owner, Method method) {
        ListFor<Owner, Method>().Remove(owner, method);
    }
    void Clear() { *this = {}; }

    explicit operator bool() const { return _withEvent || _plain; }
    void operator()(TouchEvent& event) const {
        _withEvent(event);
        _plain();
    }

private:
    template <class Owner, class Function>
    auto& ListFor() {
        if constexpr (std::is_invocable_v<Function, TouchEvent&> || std::is_invocable_v<Function, Owner, TouchEvent&>) {
            return _withEvent;
        } else {
            return _plain;
        }
    }

    Delegate<void(TouchEvent&)> _withEvent;
    Delegate<void()> _plain;
};

}  // namespace quindle::ui
