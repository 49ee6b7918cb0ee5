#include "engine/behaviour/task.h"

#include "engine/behaviour/behaviour_tree.h"

namespace quindle {
namespace {

auto& TaskTypes() {
    static std::unordered_map<std::string_view, TaskType::Create> types;
    return types;
}

}  // namespace

SceneObject* Task::object() const {
    return _tree->object();
}

TaskResult Task::Tick() {
    // An earlier task of this tick disabled the tree: unwind without doing any more.
    if (_tree->_stopsAfterTick) return TaskResult::Running;
    if (!std::exchange(_isRunning, true)) OnStart();
    const TaskResult status = OnUpdate();
    if (status != TaskResult::Running) Interrupt();
    return status;
}

void Task::Interrupt() {
    if (!std::exchange(_isRunning, false)) return;
    for (Task* child : _children) child->Interrupt();
    OnEnd();
}

bool Task::IsReady() {
    return IsCondition() && Tick() == TaskResult::Success;
}

void TaskType::Register(std::string_view name, Create create) {
    if (!TaskTypes().emplace(name, create).second) Log::Error("Two tasks are called {}", name);
}

std::unique_ptr<Task> TaskType::Make(std::string_view name) {
    const auto found = TaskTypes().find(name);
    Require(found != TaskTypes().end(), "unknown task");
    return found->second();
}

bool Holds(double left, Comparison operation, double right) {
    switch (operation) {
        case Comparison::LessThan:
            return left < right;
        case Comparison::LessThanOrEqualTo:
            return left <= right;
        case Comparison::EqualTo:
            return left == right;
        case Comparison::NotEqualTo:
            return left != right;
        case Comparison::GreaterThanOrEqualTo:
            return left >= right;
        case Comparison::GreaterThan:
            return left > right;
    }
    return false;
}

}  // namespace quindle
