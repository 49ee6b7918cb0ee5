#include "engine/core/frame_loop.h"

#include "engine/input/input.h"

namespace quindle::FrameLoop {
namespace {

auto& Phases() {
    static std::array<Delegate<void()>, static_cast<size_t>(Phase::Count)> phases;
    return phases;
}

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
