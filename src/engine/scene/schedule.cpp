/*
 * Calls the per-frame steps of running components, once for each of three phases. A component
 * first waits to be started; the next run of any phase starts it and puts it in the list of each
 * step that its type has. The component remembers its place in each list, so removal only blanks
 * an entry, and the gaps close before the next walk.
 */
#include "engine/scene/schedule.h"

namespace quindle {
namespace {

// The index here is also that of ComponentType::steps, of a component's slots and of Run's
// argument.
constexpr std::array kSteps = {&Component::OnPhysicsStep, &Component::OnFrame, &Component::OnAfterMovement};

std::vector<Ref<Component>> waitingToStart;
// In the order of enabling. One that stops leaves a hole until the list is next walked.
std::array<std::vector<Component*>, kSteps.size()> stepLists;

FRAME_STEP(Phase::PhysicsStep, [] { Schedule::Run(0); });
FRAME_STEP(Phase::Frame, [] { Schedule::Run(1); });
FRAME_STEP(Phase::AfterMovement, [] { Schedule::Run(2); });

}  // namespace

void Schedule::Add(Component& component) {
    if (!component._started) {
        waitingToStart.emplace_back(&component);
        return;
    }
    for (size_t step = 0; step < kSteps.size(); ++step) {
        if (!component._type->steps[step] || component._slots[step] >= 0) continue;
        component._slots[step] = static_cast<int>(stepLists[step].size());
        stepLists[step].push_back(&component);
    }
}

void Schedule::Remove(Component& component) {
    for (size_t step = 0; step < kSteps.size(); ++step) {
        if (component._slots[step] >= 0) stepLists[step][std::exchange(component._slots[step], -1)] = nullptr;
    }
}

void Schedule::StartWaiting() {
    // By index: starting may make more components.
    for (size_t i = 0; i < waitingToStart.size(); ++i) {
        Component* component = waitingToStart[i];
        // Drops those that stopped while waiting, and second entries of one that was enabled
        // twice.
        if (!component || !component->_running || component->_started) continue;
        component->_started = true;
        // Listed before OnStart, so that a component which stops itself there is found and
        // removed.
        Add(*component);
        Guarded(component->_type->name, [component] { component->OnStart(); });
    }
    waitingToStart.clear();
}

void Schedule::Run(int step) {
    StartWaiting();
    // While time stands still there is no physics step, but waiting components have started all
    // the same.
    if (step == 0 && Time::Delta() == 0) return;

    std::vector<Component*>& list = stepLists[step];
    if (std::erase(list, nullptr) > 0) {
        for (size_t i = 0; i < list.size(); ++i) list[i]->_slots[step] = static_cast<int>(i);
    }
    // The count is fixed beforehand: a component added during the walk has its first turn in the
    // next run.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        if (Component* component = list[i]) Guarded(component->_type->name, [&] { (component->*kSteps[step])(); });
    }
}

}  // namespace quindle
