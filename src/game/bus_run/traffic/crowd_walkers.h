// People and animals who cross the road, carried by the vehicle component on their own object.
#pragma once

#include <vector>

#include "game/bus_run/traffic/enemy.h"

namespace quindle {

class Animator;
class Ragdoll;
class VehicleBase;

// What both kinds share: a look that walks as fast as its carrier moves.
class CrowdWalker : public Component, public IEnemy {
public:
    void Validate() const override;
    void OnStart() override;
    void OnFrame() override;

protected:
    static constexpr float kLieSeconds = 5;

    // Finds the look's animator; one without a controller plays the passengers'.
    void Animate(SceneObject& look);

    Ref<VehicleBase> _passengerInfo;
    Ref<Animator> _anmChar;
};

// When hit it plays dead, and flies off in one piece or stays where it is.
class NormalInCrowd : public CrowdWalker {
public:
    void Describe(Fields& fields) override { FIELDS(_objOutlook, _sizeRange, _stayWhileCrashed); }
    void OnStart() override;
    void OnHit(Vec3 direction) override;

private:
    bool _stayWhileCrashed = false;
    Ref<SceneObject> _objOutlook;
    Vec2 _sizeRange{1};
};

// When hit it tumbles away as a ragdoll.
class PuppetInCrowd : public CrowdWalker {
public:
    void Describe(Fields& fields) override { FIELDS(_objPuppetChar, _poolRdm, _forceCrash); }
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnHit(Vec3 direction) override;

    void ReleaseOutlook();

private:
    SceneObject* PickOutlook();

    Ref<Ragdoll> _puppet;
    float _forceCrash = 0;
    bool _needCrash = false;
    Ref<SceneObject> _objPuppetChar;
    // Looks to choose from; without any it copies one of the shared ones.
    std::vector<Ref<SceneObject>> _poolRdm;
};

// Shows one of the objects, chosen at random, and hides the rest.
SceneObject* ShowOneOf(const std::vector<Ref<SceneObject>>& objects);

// Gives a car one of several bodies.
class CarOutLook : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_arrAllCars); }
    void Validate() const override { Require(!_arrAllCars.empty(), "there must be a body to choose"); }
    void OnStart() override { ShowOneOf(_arrAllCars); }

private:
    std::vector<Ref<SceneObject>> _arrAllCars;
};

}  // namespace quindle
