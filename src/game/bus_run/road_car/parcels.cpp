/*
 * Parcels ride on a holder's stacker until they are dropped, then fly off as physics bodies. The
 * holder keeps a list of its own beside the stacker, and pick-up, drop and unload change both so
 * that they stay in step. A drop goes from the holder through the stacker's break to the fallen
 * parcels, and each of these throws itself in its next physics step.
 */
#include "game/bus_run/road_car/parcels.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "foundation/base/list_extensions.h"
#include "game/bus_run/flow/express_global.h"
#include "game/bus_run/traffic/enemy.h"

namespace quindle {

REGISTER_COMPONENT(ExpressPack);
REGISTER_COMPONENT(ExpressPackHolder);
REGISTER_COMPONENT(Recipient);

void ExpressPack::Describe(Fields& fields) {
    ZenkTagger::Describe(fields);
    fields("_sizeInBasket", _sizeInBasket)("statePack", _statePack);
}

void ExpressPack::Validate() const {
    RequireBody(*object());
}

void ExpressPack::SyncPos(Vec3 position, Quat rotation) {
    _timeAlign += Time::Delta();
    object()->SetPose(Lerp(Position(), position, _timeAlign), rotation);
}

void ExpressPack::OnDropped() {
    ChangeState(ExpressPackState::Dropped);
    ReleaseToPhysics(*object());
    _needTrowing = true;
    DestroyAfter(*object(), ExpressGlobal::ITEM_DESTORY_DELAY);
}

// Throw goes first because it sets _downAcc, which the line after it applies. Until then _downAcc
// is zero and the push adds nothing.
void ExpressPack::OnPhysicsStep() {
    if (std::exchange(_needTrowing, false)) Throw();
    object()->Get<RigidBody>()->AddForce(_downAcc, PushMode::Acceleration);
}

// With forceThrowPack at (2, 1, 3) and the parcel at height 2, the impulse lies between 2 + 2 * 1
// = 4 and 2 + 2 * 3 = 8, and the downward acceleration is 3.
void ExpressPack::Throw() {
    const ExpressGlobal& tuning = *ExpressGlobal::inst();
    const Vec3 force = tuning.forceThrowPack;
    RigidBody& body = *object()->Get<RigidBody>();
    body.SetDrag(tuning.drag);
    // The higher it rode, the farther it flies.
    const float impulse = force.x + Position().y * Random::Range(force.y, force.z);
    body.AddForce(ExpressGlobal::lastCrashDirection * impulse, PushMode::Impulse);
    _downAcc = -kUp * force.z;
}

void ExpressPackHolder::PickUp(ExpressPack* pack) {
    if (pack->statePack() != ExpressPackState::None) return;
    _stacker->Add(pack);
    AddSole(_lstPacks, pack);
}

void ExpressPackHolder::DropPack(ExpressPack* pack) {
    std::vector<IStackItem*> fallen;
    _stacker->Break(pack, fallen);
    for (IStackItem* item : fallen) {
        auto* parcel = static_cast<ExpressPack*>(item);
        RemoveSole(_lstPacks, parcel);
        parcel->OnDropped();
    }
}

// The front of the list is the bottom parcel, so the whole load falls with it.
void ExpressPackHolder::OnCarCrash() {
    if (!_lstPacks.empty()) DropPack(_lstPacks.front());
}

// The result runs from the top parcel downwards and is shorter than cnt when the load runs out.
std::vector<ExpressPack*> ExpressPackHolder::Unload(int cnt) {
    std::vector<ExpressPack*> unloaded;
    while (std::ssize(unloaded) < cnt && !_lstPacks.empty()) {
        unloaded.push_back(_lstPacks.back());
        _lstPacks.pop_back();
        _stacker->Remove(unloaded.back());
    }
    return unloaded;
}

// Nothing leaves the list here. With two Picked parcels at the bottom and cnt at 5, it returns 3;
// the first parcel in another state ends the count.
int ExpressPackHolder::Sell(int cnt) {
    for (const auto& pack : _lstPacks) {
        if (cnt <= 0 || pack->statePack() != ExpressPackState::Picked) break;
        pack->Sell();
        --cnt;
    }
    return cnt;
}

void Recipient::OnTriggerEnter(Collider& other) {
    if (other.object()->HasTag(ZenkTags::Player)) object()->Destroy();
}

}  // namespace quindle
