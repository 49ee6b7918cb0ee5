// Delays and repeating calls on unscaled time. A timer is known by its callback and ends with the callback's owner.
//
//   ui::Timers::inst()->Add(3.5f, 1, {this, &Bus::Rebirth});     ui::Timers::inst()->Remove({this, &Bus::Rebirth});
#pragma once

#include <vector>

#include "engine/core/delegate.h"

namespace quindle::ui {

class Timers {
public:
    static constexpr int kForever = 0;

    static Timers* inst();

    // Calls back every `seconds`, `repeat` times. Adding a callback that is already waiting starts it afresh.
    void Add(float seconds, int repeat, Action callback);
    // Calls back in every frame.
    void AddUpdate(Action callback) { Add(0, kForever, std::move(callback)); }
    void Remove(const Action& callback);
    void RemoveAll(const Object* owner);
    bool Exists(const Action& callback) const;

    // For the frame loop.
    void Advance(float seconds);

private:
    struct Timer {
        Action callback;
        float interval = 0;
        int repeat = 0;
        float elapsed = 0;
        // The frame that adds a timer does not count towards it.
        int addedInFrame = 0;
    };

    std::vector<Timer> _timers;
};

}  // namespace quindle::ui
