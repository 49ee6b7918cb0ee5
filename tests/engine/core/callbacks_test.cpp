/*
 * Checks that callbacks, routines and clocks hold up when things change under them: a handler that
 * throws, removes another or clears its own callback, an owner that dies, a frame that takes too
 * long. Listener is the owner in these tests, and its totals show which calls arrived.
 */
#include "engine/core/routine.h"
#include "support/test_world.h"

namespace quindle {
namespace {

struct Listener : Object {
    void Hear(int amount) { total += amount; }
    // The counter is held by reference across every wait, so it must outlive the routine.
    Routine Count(int& counter) {
        for (;;) {
            ++counter;
            co_await WaitSeconds(0.99f);
        }
    }
    int total = 0;
};

TEST(Delegate, ComparesByObjectAndMethodAndRaisesTheListAsItStood) {
    Listener a, b;
    Delegate<void(int)> event;
    event.Add(&a, [&](int) {
        event.Remove(&b, &Listener::Hear);
        throw std::runtime_error("a faulty handler");
    });
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::Hear);
    // The first call still reaches b, though b is removed during it, and the throw stops neither
    // later handler: a gets 1 + 10, b only 1.
    event(1);
    event(10);
    EXPECT_EQ(a.total, 11);
    EXPECT_EQ(b.total, 1);
    EXPECT_EQ(Log::ErrorCount(), 2);
}

TEST(Callback, AHandlerOutlivesTheCallbackThatItClears) {
    auto captured = std::make_shared<int>();
    Action action;
    action = {nullptr, [&action, watch = std::weak_ptr(captured), captured] {
                  const std::weak_ptr<int> stillHere = watch;
                  // Clearing the action may destroy this closure, so the check reads a copy on the
                  // stack.
                  action = nullptr;
                  EXPECT_FALSE(stillHere.expired());
              }};
    captured.reset();
    action();
    EXPECT_FALSE(action);
}

TEST(Owners, TakeTheirCallbacksAndRoutinesWithThem) {
    auto owner = std::make_unique<Listener>();
    int calls = 0;
    const Delegate<void()> event(owner.get(), [&calls] { calls += 100; });
    const Ref<RunningRoutine> routine = StartRoutine(owner.get(), owner->Count(calls));
    RunSeconds(2.1f);
    event();
    // The routine counts at 0, 0.99 and 1.98 s, and the event adds 100.
    EXPECT_EQ(calls, 103);
    owner.reset();
    RunSeconds(2);
    event();
    EXPECT_EQ(calls, 103);
    EXPECT_FALSE(routine || event);
}

TEST(Time, CapsLongFramesAndOnlyRealTimeRunsWhileSuspended) {
    FrameLoop::Step(5);
    Time::SetSuspended(true);
    FrameLoop::Step(1);
    EXPECT_FLOAT_EQ(Time::Now(), Time::kMaxDelta);
    EXPECT_FLOAT_EQ(Time::Unscaled(), Time::kMaxDelta);
    // Real time takes both steps uncapped: 5 + 1.
    EXPECT_DOUBLE_EQ(Time::Real(), 6);
}

}  // namespace
}  // namespace quindle
