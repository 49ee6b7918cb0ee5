// A function that resumes over frames, and ends early when its owner dies.
//
//   Routine Door::Swing() { Open(); co_await WaitSeconds(2); Close(); }
//   StartRoutine(this, Swing());
//
// Pass a routine its arguments by value, and do not make one from a lambda that captures.
#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/core/object.h"

namespace quindle {

class [[nodiscard]] Routine {
public:
    struct promise_type {
        // Asked once a frame while the routine waits; none means the next frame.
        std::function<bool()> isReady;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    // Runs on if the wait is over. False once it has ended.
    bool Advance();

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

class [[nodiscard]] WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> isReady) : _isReady(std::move(isReady)) {}

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> routine) {
        routine.promise().isReady = std::move(_isReady);
    }
    void await_resume() const {}

private:
    std::function<bool()> _isReady;
};

WaitUntil NextFrame();
WaitUntil WaitSeconds(float gameSeconds);
WaitUntil WaitRealSeconds(float seconds);

// A started routine. Handles to it read as empty once it has ended.
class RunningRoutine : public Object {
public:
    void Stop() { MarkDead(); }
};

// Runs the routine up to its first wait at once. A null owner never dies.
Ref<RunningRoutine> StartRoutine(const Object* owner, Routine routine);

}  // namespace quindle
