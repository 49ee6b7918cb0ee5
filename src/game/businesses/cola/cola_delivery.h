// How cola reaches its store: in crates, carried from the truck by the player or flown in by drones.
#pragma once

#include "foundation/motion/tween_traverser.h"
#include "foundation/pools/object_pooler.h"
#include "game/park/avatar/park_player_mover.h"

namespace quindle {

// A crate. It keeps its cans between uses, and those that it throws out stay where they land until it is emptied.
class ColaBox : public Component {
public:
    int cntCola() const { return static_cast<int>(_arrColaSit.size()); }

    // Fills every slot at once.
    void Init();
    void EmptyAll();
    // The cans jump in, or out, one after the other.
    void ColaIn(const SceneObject* from, float duration);
    void ColaOut(Vec3 to, float duration);

    void Describe(Fields& fields) override { FIELDS(_arrColaSit, _arrColas); }
    void Validate() const override { Require(!_arrColaSit.empty(), "it needs a slot"); }

private:
    void ForEachInTurn(float duration, void (ColaBox::*step)(int));
    void OnOneColaFlyIn(int slot);
    void OnOneColaFlyOut(int slot);

    std::vector<Ref<SceneObject>> _arrColaSit;
    std::vector<Ref<SceneObject>> _arrColas;
    Vec3 _posFly2{0};
    TweenTraverser _turns;
};

// The body that the joystick drives while the player fetches a crate.
class ColaWorker : public ParkPlayerMover {
public:
    static ColaWorker* inst() { return _inst; }

    void OnDuty() override;
    void OffDuty() override;

    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnWake() override { _inst = this; }
    void OnTriggerEnter(Collider& other) override;

private:
    void OnMoving() override;
    void LoadCola();
    void UnloadCola();

    static inline Ref<ColaWorker> _inst;

    // The truck's outlet and the store's intake.
    Ref<SceneObject> _tfColaOut;
    Ref<SceneObject> _tfColaIn;
    Ref<ColaBox> _box;
    bool _hasCola = false;
};

// A pooled drone. It flies its path once, and stops to drop its cans where it crosses the intake.
class ColaRobot : public Component, public IReuseableObject {
public:
    void SendCola(const std::vector<Vec3>& path, Vec3 posDrop);

    void Activate() override { _boxCola->Init(); }
    void Deactivate() override;

    void Describe(Fields& fields) override { FIELDS(duration, _boxCola); }
    void Validate() const override { Require(_boxCola, "it needs its crate"); }
    void OnTriggerEnter(Collider& other) override;

    // Seconds of flight.
    float duration = 4;

private:
    void DropCola();
    void OnDelayFly();
    void OnCycleSelf();

    Ref<ColaBox> _boxCola;
    Tween _tlFly;
    bool _hasDrop = false;
    Vec3 _posDropCola{0};
};

}  // namespace quindle
