#include "engine/behaviour/movement_task.h"

#include "engine/navigation/path_agent.h"

namespace quindle {

void MovementTask::Describe(Fields& fields) {
    fields("speed", _speed)("within", _within);
}

void MovementTask::OnAwake() {
    _agent = object()->Get<PathAgent>();
}

void MovementTask::OnEnd() {
    if (_agent) _agent->Stop();
}

bool MovementTask::SetDestination(Vec3 destination) {
    ApplySpeed();
    _agent->SetDestination(destination);
    return true;
}

bool MovementTask::HasArrived() {
    ApplySpeed();
    return _agent->hasArrived() || _agent->remainingDistance() <= _within.Get();
}

void MovementTask::ApplySpeed() {
    if (_speed.Get() > 0) _agent->SetSpeed(_speed.Get());
}

namespace {

// Walks to a place, following it when it moves. Fails when it is a missing object.
class Seek : public MovementTask {
public:
    void Describe(Fields& fields) override {
        fields("target", _target);
        MovementTask::Describe(fields);
    }

    void OnStart() override { _planned.reset(); }

    TaskResult OnUpdate() override {
        const std::optional<Vec3> target = _target.Get();
        if (!target) return TaskResult::Failure;
        if (!_planned || Distance(*_planned, *target) > kReplanDistance) {
            _planned = target;
            SetDestination(*target);
        }
        return HasArrived() ? TaskResult::Success : TaskResult::Running;
    }

private:
    static constexpr float kReplanDistance = 0.25f;

    SharedPlace _target;
    std::optional<Vec3> _planned;
};

// Starts the standing agent turning along a direction.
class Face : public Task {
public:
    void Describe(Fields& fields) override { fields("direction", _direction); }
    void OnAwake() override { _agent = object()->Get<PathAgent>(); }
    void OnStart() override { _agent->Face(_direction.Get()); }

private:
    Shared<Vec3> _direction;
    Ref<PathAgent> _agent;
};

// Starts the standing agent turning towards a place.
class FaceTowards : public Task {
public:
    void Describe(Fields& fields) override { fields("target", _target); }

    TaskResult OnUpdate() override {
        const std::optional<Vec3> target = _target.Get();
        PathAgent* agent = object()->Get<PathAgent>();
        if (target && agent) agent->Face(*target - object()->Position());
        return SuccessIf(target && agent);
    }

private:
    SharedPlace _target;
};

class IsNear : public ConditionTask {
public:
    void Describe(Fields& fields) override { fields("target", _target)("within", _within); }

    TaskResult OnUpdate() override {
        const std::optional<Vec3> target = _target.Get();
        return SuccessIf(target && Distance(*target, object()->Position()) <= _within.Get());
    }

private:
    SharedPlace _target;
    Shared<float> _within = 1.f;
};

REGISTER_TASK(Seek);
REGISTER_TASK(Face);
REGISTER_TASK(FaceTowards);
REGISTER_TASK(IsNear);

}  // namespace
}  // namespace quindle
