// One frame of the game, as a fixed order of phases. Each system puts its own step into its phase.
#pragma once

#include "engine/core/delegate.h"
#include "engine/core/time.h"

namespace quindle {

enum class Phase {
    Input,        // the finger, and the UI's answer to it
    Loading,      // finished file reads and scene loads
    PhysicsStep,  // Component::OnPhysicsStep
    Physics,      // simulation, then triggers and collisions
    Frame,        // Component::OnFrame
    Routines,
    Behaviour,
    Navigation,
    Tweens,
    Animation,
    AfterMovement,  // Component::OnAfterMovement
    Cameras,
    Interface,  // the UI's timers, transitions and layout
    Effects,    // particles, trails and sound
    Count,
};

namespace FrameLoop {

Delegate<void()>& On(Phase phase);
// Advances the clocks, runs every phase and frees what died. It does not draw.
void Step(float realDelta = Time::kDefaultDelta);
// The frames per second that the window aims at.
inline int targetFrameRate = 45;

}  // namespace FrameLoop

#define QUINDLE_JOIN_NOW(a, b) a##b
#define QUINDLE_JOIN(a, b) QUINDLE_JOIN_NOW(a, b)
// Evaluates an expression before main, for things that enter themselves into a table.
#define AT_STARTUP(...) [[maybe_unused]] static const bool QUINDLE_JOIN(kAtStartup, __COUNTER__) = ((__VA_ARGS__), true)
// FRAME_STEP(Phase::Tweens, UpdateTweens); in the system's source file.
#define FRAME_STEP(phase, ...) AT_STARTUP(::quindle::FrameLoop::On(phase).Add(__VA_ARGS__))

}  // namespace quindle
