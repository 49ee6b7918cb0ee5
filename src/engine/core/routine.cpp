/*
 * Keeps started coroutines in a list and resumes each living one at most once a frame, then drops
 * those that have ended. StartRoutine makes the first advance itself, and later ones come from the
 * Routines phase. A wait leaves its condition in the coroutine's promise, where Routine::Advance
 * asks it before resuming.
 */
#include "engine/core/routine.h"

#include <list>

#include "engine/core/frame_loop.h"

namespace quindle {
namespace {

struct Entry : RunningRoutine {
    Entry(Lifetime owner, Routine routine) : owner(std::move(owner)), routine(std::move(routine)) {}

    void Advance() {
        lastFrame = Time::FrameCount();
        bool goesOn = false;
        if (!owner.HasEnded()) Guarded("A routine", [&] { goesOn = routine.Advance(); });
        if (!goesOn) Stop();
    }

    Lifetime owner;
    Routine routine;
    int lastFrame = 0;
};

// A list keeps each entry at its address while a routine being resumed starts another one.
std::list<Entry> routines;

void ResumeRoutines() {
    for (Entry& entry : routines) {
        // A routine started during this pass has already advanced in this frame, and must not
        // advance twice.
        if (entry.IsAlive() && entry.lastFrame != Time::FrameCount()) entry.Advance();
    }
    routines.remove_if([](const Entry& entry) { return !entry.IsAlive(); });
}
FRAME_STEP(Phase::Routines, ResumeRoutines);

}  // namespace

bool Routine::Advance() {
    auto& isReady = _handle.promise().isReady;
    if (!isReady || isReady()) _handle.resume();
    return !_handle.done();
}

WaitUntil NextFrame() {
    return WaitUntil(nullptr);
}

WaitUntil WaitSeconds(float gameSeconds) {
    return WaitUntil([left = gameSeconds]() mutable { return (left -= Time::Delta()) <= 0; });
}

WaitUntil WaitRealSeconds(float seconds) {
    return WaitUntil([end = Time::Real() + seconds] { return Time::Real() >= end; });
}

Ref<RunningRoutine> StartRoutine(const Object* owner, Routine routine) {
    Entry& entry = routines.emplace_back(owner ? owner->lifetime() : Lifetime(), std::move(routine));
    entry.Advance();
    return &entry;
}

}  // namespace quindle
