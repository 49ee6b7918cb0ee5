// What outlives every scene for the whole run (singletons, registries, shared lists, the clocks and the finger) and a
// way to put it back as a launch finds it. The game never does this; a test program does it around every test, so
// that its tests start alike whether they run one to a process, all in one or shuffled.
#pragma once

#include <functional>

namespace quindle::StaticState {

// The objects go first, so that their destroy steps still find what they unsubscribe from; the services follow,
// and then the plain values that either may have set.
enum class Order { Objects, Services, Values };

// Each system enters the step that resets its own state, with RESET_STATIC in its source file.
void OnReset(Order order, std::function<void()> step);
// Runs every step, objects first.
void Reset();

}  // namespace quindle::StaticState

// RESET_STATIC(Values, [] { cache.clear(); }); in the system's source file.
#define QUINDLE_RESET_NAME_NOW(a, b) a##b
#define QUINDLE_RESET_NAME(a, b) QUINDLE_RESET_NAME_NOW(a, b)
#define RESET_STATIC(order, ...)                                                \
    [[maybe_unused]] static const bool QUINDLE_RESET_NAME(kResetStatic, __COUNTER__) = \
        (::quindle::StaticState::OnReset(::quindle::StaticState::Order::order, __VA_ARGS__), true)

// RESET_STATIC_MEMBERS(Tourist, Values, [] { _lstAllTourists.clear(); }); in the class's source file, for static
// fields that are private: the step is the initialiser of the class's own `static const bool _staticReset;`.
#define RESET_STATIC_MEMBERS(Class, order, ...) \
    const bool Class::_staticReset =            \
        (::quindle::StaticState::OnReset(::quindle::StaticState::Order::order, __VA_ARGS__), true)
