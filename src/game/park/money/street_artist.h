// The street artist strolls about the park with the tips of the tourists who have left, and hands them all over when
// the player touches him. His tree reads "money", "time2Pay" and "objPlayer".
#pragma once

#include "engine/behaviour/movement_task.h"
#include "engine/scene/component.h"

namespace quindle {

class Animator;
class BehaviourTree;
class PathAgent;
class RobotMoneyStacker;

class StreetArtist : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnStart() override;
    void OnFrame() override;
    void OnAfterMovement() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void TellTreeMoney();

    Ref<Animator> _anm;
    Ref<RobotMoneyStacker> _stacker;
    Ref<SceneObject> _tlPlayer;

    Ref<PathAgent> _agent;
    Ref<BehaviourTree> _btAI;
    // Game time from which he may seek the player out again.
    float _time2Pay = 0;
};

// Walks to one point of the waiting areas after another, for ever.
class StreetArtWander : public MovementTask {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    TaskResult OnUpdate() override;
    void OnEnd() override;

protected:
    bool SetDestination(Vec3 destination) override;

private:
    // The least and most seconds between two destinations.
    Vec2 _rdmTime2Move{5, 10};
    float _time2Move = 0;
    std::optional<Vec3> _cachedTarget;
};

}  // namespace quindle
