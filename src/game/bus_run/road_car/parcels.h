// The road-bound car's load of parcels, and the people who wait for them.
#pragma once

#include <vector>

#include "foundation/motion/virtual_stacker.h"
#include "foundation/scene_tools/zenk_tagger.h"

namespace quindle {

enum class ExpressPackState { None, Picked, Dropped, Selled, Max };

// A kinematic trigger until it is dropped.
class ExpressPack : public ZenkTagger, public IStackItem {
public:
    static constexpr float DUR_FLY = 1;

    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnPhysicsStep() override;

    float size() const override { return _sizeInBasket; }
    // It follows its place loosely at first, and exactly after a second.
    void SyncPos(Vec3 position, Quat rotation) override;
    void Reset2Fly(float delta) { _timeAlign = delta; }

    ExpressPackState statePack() const { return _statePack; }
    void ChangeState(ExpressPackState state) { _statePack = state; }
    // Only dropping shows on a parcel.
    void OnPicked() {}
    void Sell() {}
    void OnDropped();

private:
    void Throw();

    float _sizeInBasket = 1;
    ExpressPackState _statePack = ExpressPackState::None;
    float _timeAlign = 0;
    bool _needTrowing = false;
    Vec3 _downAcc{0};
};

// Carries parcels on the VirtualStacker of its object.
class ExpressPackHolder : public Component {
public:
    void Validate() const override { Require(object()->Get<VirtualStacker>(), "it needs a stacker"); }
    void OnWake() override { _stacker = object()->Get<VirtualStacker>(); }

    void PickUp(ExpressPack* pack);
    void AlignPacks() { _stacker->Align(); }
    // The parcel falls off with all above it.
    void DropPack(ExpressPack* pack);
    void OnCarCrash();
    // Takes up to that many off the top.
    std::vector<ExpressPack*> Unload(int cnt);
    // How many of that number it cannot supply.
    int Sell(int cnt);

private:
    Ref<VirtualStacker> _stacker;
    // Bottom first.
    std::vector<Ref<ExpressPack>> _lstPacks;
};

// Goes home once the player has called.
class Recipient : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(cnt4Receive); }
    void OnTriggerEnter(Collider& other) override;

    int cnt4Receive = 0;
};

}  // namespace quindle
