// The body of a passenger: it runs and sits as its PassengerMover does, and tumbles when thrown out of the bus.
#pragma once

#include "game/bus_run/puppets/puppet_char_base.h"
#include "game/bus_run/puppets/victim.h"

namespace quindle {

class PassengerMover;

class PuppetPassenger : public PuppetCharBase, public IVictim {
public:
    // How far a look is lifted before it falls, so that its feet do not start in the floor.
    static constexpr float kFallClearance = 0.25f;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnAfterMovement() override;
    void OnDisable() override { _needCrash = false; }

    void InitOutlook() override;
    // Hands the look over for good; the park makes a tourist of it.
    SceneObject* GougOutPuppet() { return ForgetOutlook(); }
    // Makes a seated rider wobble with the bus, half limp.
    void UseInBusPuppet();

    void OnCrashed() override;
    void OnShakeOut(Vec3 outDirection);
    void Recover() override;

private:
    float _forceCrash = 0;
    bool _needCrash = false;
    Ref<PassengerMover> _passengerInfo;
};

}  // namespace quindle
