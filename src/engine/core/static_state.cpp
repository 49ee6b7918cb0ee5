#include "engine/core/static_state.h"

#include <mutex>
#include <utility>
#include <vector>

namespace quindle::StaticState {
namespace {

struct Step {
    Order order;
    std::function<void()> reset;
};

// Singletons enter their step when first made, which may be during a reset.
std::recursive_mutex& StepsLock() {
    static std::recursive_mutex lock;
    return lock;
}

std::vector<Step>& Steps() {
    static std::vector<Step> steps;
    return steps;
}

}  // namespace

void OnReset(Order order, std::function<void()> step) {
    const std::lock_guard lock(StepsLock());
    Steps().push_back({order, std::move(step)});
}

void Reset() {
    const std::lock_guard lock(StepsLock());
    for (const Order order : {Order::Objects, Order::Services, Order::Values}) {
        // By index: a step may make a singleton, which enters a step of its own.
        for (size_t i = 0; i < Steps().size(); ++i) {
            if (Steps()[i].order != order) continue;
            const std::function<void()> step = Steps()[i].reset;
            step();
        }
    }
}

}  // namespace quindle::StaticState
