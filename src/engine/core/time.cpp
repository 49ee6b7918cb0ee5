/*
 * Holds the game's clocks as plain totals that BeginFrame moves on once a frame. Real() and Utc()
 * instead read the system's clocks on each call, until UseVirtualClock puts a stored time in their
 * place. BeginFrame advances that stored time too, by the full frame length and even while
 * suspended.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace quindle::Time {
namespace {

struct VirtualClock {
    double utcAtLaunch = 0;
    double real = 0;
};

const auto kLaunch = std::chrono::steady_clock::now();
std::optional<VirtualClock> virtualClock;
double now = 0, unscaled = 0;
float delta = 0, unscaledDelta = 0, lastRealDelta = 0, timeScale = 1;
int frameCount = 0;
bool isSuspended = false;

template <class Duration>
double Seconds(Duration duration) {
    return std::chrono::duration<double>(duration).count();
}

}  // namespace

float Now() {
    return static_cast<float>(now);
}
float Delta() {
    return delta;
}
float Unscaled() {
    return static_cast<float>(unscaled);
}
float UnscaledDelta() {
    return unscaledDelta;
}
float RealDelta() {
    return lastRealDelta;
}
int FrameCount() {
    return frameCount;
}
float Scale() {
    return timeScale;
}
void SetScale(float scale) {
    timeScale = std::max(scale, 0.0f);
}
void SetSuspended(bool suspended) {
    isSuspended = suspended;
}
bool IsSuspended() {
    return isSuspended;
}

double Real() {
    return virtualClock ? virtualClock->real : Seconds(std::chrono::steady_clock::now() - kLaunch);
}

double Utc() {
    return virtualClock ? virtualClock->utcAtLaunch + virtualClock->real
                        : Seconds(std::chrono::system_clock::now().time_since_epoch());
}

void UseVirtualClock(double utc) {
    // Real time does not jump back: with 5 seconds virtually passed and utc 100, the launch
    // becomes 95 and Utc() gives 100.
    const double real = virtualClock ? virtualClock->real : 0;
    virtualClock = {utc - real, real};
}

void AdvanceVirtualClock(double seconds) {
    if (virtualClock) virtualClock->real += seconds;
}

void BeginFrame(float realDelta) {
    AdvanceVirtualClock(realDelta);
    ++frameCount;
    lastRealDelta = realDelta;
    // A frame of 0.25 counts as 0.1, and at scale 0.5 moves game time by 0.05, while RealDelta()
    // still gives 0.25.
    unscaledDelta = isSuspended ? 0 : std::clamp(realDelta, 0.0f, kMaxDelta);
    delta = unscaledDelta * timeScale;
    unscaled += unscaledDelta;
    now += delta;
}

}  // namespace quindle::Time
