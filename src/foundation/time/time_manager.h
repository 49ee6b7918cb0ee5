// Interval timers in game time, driven by the boot scene's Core. A timer fires at most once a frame, and ends by
// itself when its callback's owner or its target dies. Main thread only.
#pragma once

#include <cstdint>

#include "engine/core/delegate.h"

namespace quindle {

class TimeManager {
public:
    // The first call comes after `interval` seconds. A repeat count below 1 means without end. Returns the timer's id.
    static uint32_t Add(float interval, Action callBack, int repeatCount, const Object* target = nullptr);
    static uint32_t Add(float delaySecond, Action callBack, bool isLoop, const Object* target = nullptr);
    // Once, in the next frame in which game time advances.
    static uint32_t CallLater(Action callback, const Object* target = nullptr);

    // Removes all timers with this callback, or only the newest. Returns how many there were.
    static int Remove(const Action& callback, bool removeAll);
    static void Remove(uint32_t timerId);
    // Removes the timers that were added with this target; none for null.
    static void Remove(const Object* target);
    static void ClearInvoke();

    static float GetPlayingTime();
    static void Update(float deltaTime);
};

}  // namespace quindle
