/*
 * Keeps the timers in a map by id and counts each one down on every update in which time advances.
 * An update first moves the callbacks that are due into a list, dropping spent timers on the way,
 * and only then calls them. The ids grow as timers are added, so map order is the order of adding,
 * which decides both the firing order and which timer is the newest.
 */
#include "foundation/time/time_manager.h"

#include <map>

namespace quindle {
namespace {

// Above zero, yet used up by any frame of a millisecond or more.
constexpr float kNextFrameDelay = 0.001f;

struct TimerStruct {
    float timerDelay;
    Action callBack;
    int repeatCount;
    Lifetime target;
    float curTime;
};

std::map<uint32_t, TimerStruct> _dicTimer;
// A double, because a float would stop growing: past 524288 seconds its steps are 0.0625, and a
// frame of 0.016 would be rounded away.
double _playingTime = 0;
uint32_t _timeId = 0;

// Adds the callback to `due` when its time has come. False once the timer is spent.
bool Advance(TimerStruct& timer, float deltaTime, std::vector<Action>& due) {
    if (!timer.callBack || timer.target.HasEnded()) return false;
    timer.curTime -= deltaTime;
    if (timer.curTime > 0) return true;
    due.push_back(timer.callBack);
    // Counts of 0 or less skip the decrement and so never run out; a count of 1 reaches 0 here and
    // the timer is erased.
    if (timer.repeatCount >= 1 && --timer.repeatCount == 0) return false;
    // The overshoot carries over: with a delay of 1 and a remainder of -0.2, the next wait is 0.8.
    // The floor at 0 discards further missed calls, so a long frame is not followed by a burst.
    timer.curTime = std::max(timer.curTime + timer.timerDelay, 0.0f);
    return true;
}

}  // namespace

uint32_t TimeManager::Add(float interval, Action callBack, int repeatCount, const Object* target) {
    _dicTimer[++_timeId] = {interval, std::move(callBack), repeatCount, target ? target->lifetime() : Lifetime(),
                            interval};
    return _timeId;
}

uint32_t TimeManager::Add(float delaySecond, Action callBack, bool isLoop, const Object* target) {
    return Add(delaySecond, std::move(callBack), isLoop ? 0 : 1, target);
}

uint32_t TimeManager::CallLater(Action callback, const Object* target) {
    return Add(kNextFrameDelay, std::move(callback), 1, target);
}

int TimeManager::Remove(const Action& callback, bool removeAll) {
    std::vector<uint32_t> matches;
    for (const auto& [timerId, timer] : _dicTimer) {
        if (timer.callBack == callback) matches.push_back(timerId);
    }
    for (const uint32_t timerId : matches) {
        // The matches are in ascending id order, so the last is the newest.
        if (removeAll || timerId == matches.back()) Remove(timerId);
    }
    return static_cast<int>(matches.size());
}

void TimeManager::Remove(uint32_t timerId) {
    _dicTimer.erase(timerId);
}

void TimeManager::Remove(const Object* target) {
    if (!target) return;
    std::erase_if(_dicTimer, [target](const auto& entry) { return entry.second.target == target->lifetime(); });
}

void TimeManager::ClearInvoke() {
    _dicTimer.clear();
}

float TimeManager::GetPlayingTime() {
    return static_cast<float>(_playingTime);
}

void TimeManager::Update(float deltaTime) {
    // Without this, a timer already at 0 would fire while game time stands still.
    if (deltaTime == 0) return;
    _playingTime += deltaTime;

    // Collect first and call afterwards, so that a callback may add and remove timers freely.
    std::vector<Action> due;
    for (auto timer = _dicTimer.begin(); timer != _dicTimer.end();) {
        timer = Advance(timer->second, deltaTime, due) ? std::next(timer) : _dicTimer.erase(timer);
    }
    for (const Action& callback : due) {
        // When Guarded reports failure, all timers with this callback go, so a repeating one does
        // not fail again at each interval.
        if (!Guarded("A timer", callback)) Remove(callback, true);
    }
}

}  // namespace quindle
