// The built-in tasks for time, chance, variables and objects.
#include "engine/behaviour/task.h"
#include "engine/core/random.h"
#include "engine/physics/ragdoll.h"

namespace quindle {
namespace {

// Seconds of game time: a number, or [least, most].
class Wait : public Task {
public:
    void Describe(Fields& fields) override { fields("seconds", _seconds); }
    void OnStart() override { _end = Time::Now() + Random::Range(_seconds.x, _seconds.y); }
    TaskResult OnUpdate() override { return Time::Now() < _end ? TaskResult::Running : TaskResult::Success; }

private:
    Vec2 _seconds{1};
    float _end = 0;
};

class Idle : public Task {
public:
    TaskResult OnUpdate() override { return TaskResult::Running; }
};

class Fail : public Task {
public:
    TaskResult OnUpdate() override { return TaskResult::Failure; }
};

// Not a condition: asked again at every tick, any chance would soon come up.
class Chance : public Task {
public:
    void Describe(Fields& fields) override { fields("probability", _probability); }
    TaskResult OnUpdate() override { return SuccessIf(Random::Value() < _probability.Get()); }

private:
    Shared<float> _probability = 0.5f;
};

class IsTrue : public ConditionTask {
public:
    void Describe(Fields& fields) override { fields("value", _value); }
    TaskResult OnUpdate() override { return SuccessIf(_value.Get()); }

private:
    Shared<bool> _value;
};

class Compare : public ConditionTask {
public:
    void Describe(Fields& fields) override { fields("value", _value)("is", _operation)("to", _other); }
    TaskResult OnUpdate() override { return SuccessIf(Holds(_value.Get(), _operation, _other.Get())); }

private:
    Shared<double> _value;
    Comparison _operation = Comparison::EqualTo;
    Shared<double> _other;
};

template <class T>
class SetVariable : public Task {
public:
    void Describe(Fields& fields) override { fields("variable", _variable)("to", _value); }
    void OnStart() override { _variable.Set(_value.Get()); }

private:
    Shared<T> _variable;
    Shared<T> _value;
};

using SetBool = SetVariable<bool>;
using SetNumber = SetVariable<double>;
using SetPoint = SetVariable<Vec3>;
using SetObject = SetVariable<Ref<SceneObject>>;

// Fails for a missing object too.
class IsActive : public ConditionTask {
public:
    void Describe(Fields& fields) override { fields("object", _object); }
    TaskResult OnUpdate() override { return SuccessIf(_object.Get() && _object.Get()->IsActive()); }

private:
    ObjectValue _object;
};

class SetActive : public Task {
public:
    void Describe(Fields& fields) override { fields("object", _object)("active", _active); }

    TaskResult OnUpdate() override {
        SceneObject* target = _object.Get();
        if (target) target->SetActive(_active.Get());
        return SuccessIf(target);
    }

private:
    ObjectValue _object;
    Shared<bool> _active = true;
};

class GoLimp : public Task {
public:
    void Describe(Fields& fields) override { fields("object", _object); }

    TaskResult OnUpdate() override {
        Ragdoll* ragdoll = _object.Get() ? _object.Get()->GetInChildren<Ragdoll>() : nullptr;
        if (ragdoll) ragdoll->GoLimp();
        return SuccessIf(ragdoll);
    }

private:
    ObjectValue _object;
};

REGISTER_TASK(GoLimp);
REGISTER_TASK(Wait);
REGISTER_TASK(Idle);
REGISTER_TASK(Fail);
REGISTER_TASK(Chance);
REGISTER_TASK(IsTrue);
REGISTER_TASK(Compare);
REGISTER_TASK(SetBool);
REGISTER_TASK(SetNumber);
REGISTER_TASK(SetPoint);
REGISTER_TASK(SetObject);
REGISTER_TASK(IsActive);
REGISTER_TASK(SetActive);

}  // namespace
}  // namespace quindle
