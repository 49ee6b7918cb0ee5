// The built-in tasks that run other tasks.
#include "engine/behaviour/task.h"
#include "engine/core/random.h"

namespace quindle {
namespace {

using enum TaskResult;

// Runs its children one after another for as long as they answer `kGoOn`.
template <TaskResult kGoOn>
class Series : public ParentTask {
public:
    void Describe(Fields& fields) override { fields("interrupt", _interrupts)("shuffle", _shuffles); }

    bool IsCondition() const override { return std::ranges::all_of(_children, &Task::IsCondition); }

    void OnStart() override {
        _current = 0;
        for (size_t i = _children.size(); _shuffles && i > 1; --i) {
            std::swap(_children[i - 1], _children[Random::Index(i)]);
        }
    }

    TaskResult OnUpdate() override {
        for (; _current < _children.size(); ++_current) {
            const TaskResult status = _children[_current]->Tick();
            if (status != kGoOn) return status;
        }
        return kGoOn;
    }

protected:
    bool _interrupts = false;
    bool _shuffles = false;
    size_t _current = 0;
};

// With "interrupt" it fails as soon as a condition that it has passed no longer holds.
class Sequence : public Series<Success> {
public:
    bool IsReady() override {
        if (_children.empty() || !_children.front()->IsReady()) return false;
        for (size_t i = 1; i < _children.size() && _children[i - 1]->IsCondition(); ++i) {
            if (_children[i]->IsCondition() && !_children[i]->IsReady()) return false;
        }
        return true;
    }

    TaskResult OnUpdate() override {
        for (size_t i = 0; _interrupts && i < _current; ++i) {
            if (_children[i]->IsCondition() && !_children[i]->IsReady()) return Failure;
        }
        return Series::OnUpdate();
    }
};

// With "interrupt" it goes back to an earlier branch as soon as the conditions that the branch begins with hold.
class Selector : public Series<Failure> {
public:
    bool IsReady() override { return std::ranges::any_of(_children, &Task::IsReady); }

    TaskResult OnUpdate() override {
        for (size_t i = 0; _interrupts && i < _current; ++i) {
            if (!_children[i]->IsReady()) continue;
            _children[_current]->Interrupt();
            _current = i;
        }
        return Series::OnUpdate();
    }
};

// Runs all its children at once. It succeeds when all have, and fails when one does.
class Parallel : public ParentTask {
public:
    void OnStart() override { _unfinished = _children; }

    TaskResult OnUpdate() override {
        for (auto child = _unfinished.begin(); child != _unfinished.end();) {
            const TaskResult status = (*child)->Tick();
            if (status == Failure) return Failure;
            child = status == Success ? _unfinished.erase(child) : child + 1;
        }
        return _unfinished.empty() ? Success : Running;
    }

private:
    std::vector<Task*> _unfinished;
};

// Runs all its children at once, and ends as the first of them does.
class Race : public ParentTask {
public:
    TaskResult OnUpdate() override {
        for (Task* child : _children) {
            const TaskResult status = child->Tick();
            if (status != Running) return status;
        }
        return Running;
    }
};

// Runs its children as a sequence and changes the answer.
template <TaskResult kOnSuccess, TaskResult kOnFailure>
class Answering : public Sequence {
public:
    bool IsCondition() const override {
        return kOnSuccess != Running && kOnFailure != Running && Series::IsCondition();
    }
    bool IsReady() override { return Task::IsReady(); }

    TaskResult OnUpdate() override {
        const TaskResult status = Sequence::OnUpdate();
        if (status == Running) return Running;
        // A loop takes its next turn at the next tick.
        for (Task* child : _children) child->Interrupt();
        _current = 0;
        return status == Success ? kOnSuccess : kOnFailure;
    }
};

using Not = Answering<Failure, Success>;
using Try = Answering<Success, Success>;
using UntilSuccess = Answering<Success, Running>;
using UntilFailure = Answering<Running, Success>;

// Runs its children as a sequence `count` times, or for ever, whatever they answer.
class Repeat : public Try {
public:
    void Describe(Fields& fields) override {
        Try::Describe(fields);
        fields("count", _count);
    }

    bool IsCondition() const override { return false; }

    void OnStart() override {
        Try::OnStart();
        _turns = 0;
    }

    TaskResult OnUpdate() override {
        if (Try::OnUpdate() == Running || _count.Get() <= 0) return Running;
        return ++_turns < _count.Get() ? Running : Success;
    }

private:
    Shared<int> _count;
    int _turns = 0;
};

REGISTER_TASK(Sequence);
REGISTER_TASK(Selector);
REGISTER_TASK(Parallel);
REGISTER_TASK(Race);
REGISTER_TASK(Not);
REGISTER_TASK(Try);
REGISTER_TASK(UntilSuccess);
REGISTER_TASK(UntilFailure);
REGISTER_TASK(Repeat);

}  // namespace
}  // namespace quindle
