// The player's vehicle on the ground: it is bound to a route, and the finger only speeds it up.
#pragma once

#include <vector>

#include "foundation/base/singleton.h"

namespace quindle {

class IVictim;
class PathRoute;
class PathVoyager;

// Points the front wheels along the road.
class TurnWheel : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_offsetTurn, _offsetAngle); }

    void Turning(Vec3 direction);

private:
    Vec3 _offsetTurn{0};
    float _offsetAngle = 0;
};

class ExpressCar : public SingletonMonoBase<ExpressCar> {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAfterMovement() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override { EnemyHit(other); }

    float curSpeed() const { return _curSpeed; }
    PathVoyager& voyager() const { return *_voyager; }
    void EnterRoad(PathRoute* route);
    void Teleport(float distance);
    void Brake() { _curSpeed = 0; }
    // The share by which the top speed is raised.
    void UpdateMultiSpeed(float extra) { _extraSpeedMulti = extra; }
    void AutoPilot(float speed);
    void ManualPilot() { _autoMode = false; }
    void UseSmorking(bool on);
    void EnemyHit(Collider& other);

    // Traffic does not wreck it; obstacles still jolt it.
    bool isInvincible = false;

private:
    void AutoDrive();
    void HandleDrive();
    void OnCarPosUpdate();
    void OnQuindleEnd();
    void OnCarHit();
    void OnCarCrash();
    void RecoverFromCrash();
    void OnDelayUseSmork() { UseSmorking(true); }

    Ref<SceneObject> _tlEmoji;
    Ref<PathVoyager> _voyager;  // its own, when not set
    float _desiredSpeed = 0;
    float _extraSpeedMulti = 0;
    float _acceleration = 0;
    float _curSpeed = 0;
    std::vector<Ref<SceneObject>> _arrObjVictim;
    std::vector<Ref<IVictim>> _arrVictims;
    Ref<TurnWheel> _wheelTurning;
    std::vector<Ref<SceneObject>> _arrObjSmorks;
    bool _autoMode = false;
    bool _isQuindle = false;
    bool _isCrashed = false;
};

// On a level's route: puts each new car onto it, wherever the level flow has set the car down.
class RoadEntrance : public Component {
public:
    void Validate() const override;
    void OnFrame() override;
};

}  // namespace quindle
