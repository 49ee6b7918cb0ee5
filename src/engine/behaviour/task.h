// A node of a behaviour tree, which owns it. The game's tasks derive from Task or ConditionTask, declare their data in
// Describe and are made known to trees by REGISTER_TASK. See docs/behaviour.md.
#pragma once

#include <memory>
#include <vector>

#include "engine/behaviour/tree_variables.h"

namespace quindle {

class BehaviourTree;

enum class TaskResult { Failure = 1, Success = 2, Running = 3 };

inline TaskResult SuccessIf(bool condition) {
    return condition ? TaskResult::Success : TaskResult::Failure;
}

class Task : public Object {
public:
    virtual void Describe(Fields&) {}

    // Once, before the tree's first tick.
    virtual void OnAwake() {}
    // Each time the tree enters the task, followed at once by its first update.
    virtual void OnStart() {}
    virtual TaskResult OnUpdate() { return TaskResult::Success; }
    // When it has succeeded, failed or been interrupted.
    virtual void OnEnd() {}
    // When the whole tree has finished or been disabled.
    virtual void OnTreeComplete() {}

    BehaviourTree& tree() const { return *_tree; }
    // The tree's object.
    SceneObject* object() const;

    // For the tasks that have children.
    TaskResult Tick();
    void Interrupt();
    // Whether it answers in one tick and may be asked again at any time.
    virtual bool IsCondition() const { return false; }
    // Whether the conditions that it begins with hold now; false when it begins with none.
    virtual bool IsReady();

protected:
    std::vector<Task*> _children;

private:
    friend class BehaviourTree;

    BehaviourTree* _tree = nullptr;
    bool _isRunning = false;
};

// A task that succeeds or fails in one tick. Groups with "interrupt" go on asking it.
class ConditionTask : public Task {
public:
    bool IsCondition() const override { return true; }
};

// A task that content gives children.
class ParentTask : public Task {};

struct TaskType {
    using Create = std::unique_ptr<Task> (*)();

    static void Register(std::string_view name, Create create);
    // Throws ContentError on an unknown name.
    static std::unique_ptr<Task> Make(std::string_view name);
};

#define REGISTER_TASK(Class)                  \
    AT_STARTUP(::quindle::TaskType::Register( \
        #Class, []() -> std::unique_ptr<::quindle::Task> { return std::make_unique<Class>(); }))

// The operations of the tasks that compare two numbers.
enum class Comparison { LessThan, LessThanOrEqualTo, EqualTo, NotEqualTo, GreaterThanOrEqualTo, GreaterThan };
ENUM_NAMES(Comparison, LessThan, LessThanOrEqualTo, EqualTo, NotEqualTo, GreaterThanOrEqualTo, GreaterThan);

// False for a value that is no operation.
bool Holds(double left, Comparison operation, double right);

}  // namespace quindle
