#include "toolkit/timers.h"

#include "engine/core/time.h"

namespace quindle::ui {
namespace {

// Frame times that add up to the interval must not miss it by a rounding error.
constexpr float kTolerance = 1e-4f;

}  // namespace

Timers* Timers::inst() {
    static auto* timers = new Timers;
    return timers;
}

void Timers::Add(float seconds, int repeat, Action callback) {
    if (!callback) return;
    Remove(callback);
    _timers.push_back({std::move(callback), seconds, repeat, 0, Time::FrameCount()});
}

// Removing only empties the entry, because a callback may do it while Advance walks the list.
void Timers::Remove(const Action& callback) {
    for (Timer& timer : _timers) {
        if (timer.callback == callback) timer.callback = nullptr;
    }
}

void Timers::RemoveAll(const Object* owner) {
    for (Timer& timer : _timers) {
        if (timer.callback.IsOwnedBy(owner)) timer.callback = nullptr;
    }
}

bool Timers::Exists(const Action& callback) const {
    return callback && std::ranges::any_of(_timers, [&](const Timer& timer) { return timer.callback == callback; });
}

void Timers::Advance(float seconds) {
    for (size_t i = 0, count = _timers.size(); i < count; ++i) {
        Timer& timer = _timers[i];
        if (!timer.callback || timer.addedInFrame == Time::FrameCount()) continue;
        timer.elapsed += seconds;
        if (timer.elapsed + kTolerance < timer.interval) continue;

        timer.elapsed = std::min(timer.elapsed - timer.interval, timer.interval);
        const Action callback = timer.callback;
        if (timer.repeat > 0 && --timer.repeat == 0) timer.callback = nullptr;
        Guarded("A UI timer", callback);
    }
    std::erase_if(_timers, [](const Timer& timer) { return !timer.callback; });
}

}  // namespace quindle::ui
