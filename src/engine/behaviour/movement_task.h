// The base of the tasks that walk the tree's object with its PathAgent. The agent stops when the task ends.
#pragma once

#include "engine/behaviour/task.h"

namespace quindle {

class PathAgent;

class MovementTask : public Task {
public:
    // "speed" (0 keeps the agent's own) and "within", the distance from the end of the walk that counts as arrived.
    void Describe(Fields& fields) override;
    void OnAwake() override;
    void OnEnd() override;

protected:
    PathAgent& agent() const { return *_agent; }

    // Returns whether the agent was given it.
    virtual bool SetDestination(Vec3 destination);
    // Call at every update: it also hands on a changed speed.
    bool HasArrived();

private:
    void ApplySpeed();

    Shared<float> _speed;
    Shared<float> _within;
    Ref<PathAgent> _agent;
};

}  // namespace quindle
