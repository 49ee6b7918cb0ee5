// The hub of the player's bus: its door, seats and stations, its wreck, and the unloading at the finish.
// The level flow makes one from a template; the newest is the singleton.
#pragma once

#include <vector>

#include "foundation/base/singleton.h"
#include "game/bus_run/puppets/victim.h"

namespace quindle {

class Animator;
class BaseSits;
class BusExpendablePart;
class BusStation;

// The trigger through which passengers get in, and by which the bus reaches a station.
class BusDoor : public Component {
public:
    using calleeEnterDoor = Delegate<void(SceneObject&)>;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void PassengerEnter(SceneObject& passenger) { OnPassengerEnter(passenger); }

    calleeEnterDoor OnPassengerEnter;
};

// The trigger at the rear, by which the bus leaves a station.
class BusExiter : public Component {
public:
    void OnTriggerExit(Collider& other) override;
};

class Bus : public SingletonMonoBase<Bus>, public IVictim {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    Vec3 posDoor() const { return _tlGetIn->Position(); }
    Vec3 posGetoff() const { return posEnding; }

    int ApplySit();
    Vec3 FetchSitPos(int idx) const;
    Pose FetchSit(int idx) const;

    void EnterStation(BusStation* station);
    void ExitStation(BusStation* station);
    void OpenTheDoor(bool open);
    void OnPassengerEnter(SceneObject& passenger);
    // The body swells and shrinks by one step.
    void OneAboard();
    void OneUnaboard();
    // Ends the run: won when somebody gets off, failed when nobody does.
    void UnloadAll();

    // A jolt, which costs one passenger.
    void OnHitEnemy();
    void OnCrashed() override;
    void Recover() override;
    void ExplodeParts();

    // Where passengers walk after the finish.
    Vec3 posEnding{0};

private:
    Ref<BaseSits> _conductor;
    Ref<BusDoor> _door;
    Ref<SceneObject> _tlGetIn;
    Ref<SceneObject> _collider;
    std::vector<Ref<SceneObject>> _arrParts;
    Ref<BusExpendablePart> _busExpender;
    Ref<Animator> _anmDoor;
    Ref<BusStation> _curStation;
    bool _needExplode = false;
};

}  // namespace quindle
