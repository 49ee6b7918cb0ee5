#include "engine/core/frame_loop.h"

#include "engine/core/static_state.h"
#include "engine/input/input.h"

namespace quindle::FrameLoop {
namespace {

auto& Phases() {
    static std::array<Delegate<void()>, static_cast<size_t>(Phase::Count)> phases;
    return phases;
}

// Every phase goes back to the steps that the systems entered before main; a test may have added its own.
RESET_STATIC(Values, [] {
    static const auto launch = Phases();
    Phases() = launch;
    targetFrameRate = 45;
});

}  // namespace

Delegate<void()>& On(Phase phase) {
    return Phases()[static_cast<size_t>(phase)];
}

void Step(float realDelta) {
    Time::BeginFrame(realDelta);
    Input::BeginFrame();
    for (const auto& phase : Phases()) phase();
    FreeDeadObjects();
}

}  // namespace quindle::FrameLoop
