/*
 * Admits tourists through a collider that is on only while _markLazy is 0, with one bit for a
 * missing worker and one for the cooldown. Each admission sets the cooldown bit and a timer clears
 * it.
 */
#include "game/park/rides/ticket_checker.h"

#include "engine/physics/collider.h"
#include "foundation/base/number_extensions.h"
#include "foundation/base/tags_and_layers.h"
#include "game/park/rides/ticket_gate.h"
#include "game/park/tourists/tourist.h"
#include "game/state/item_bag_model.h"
#include "toolkit/timers.h"

namespace quindle {

REGISTER_COMPONENT(TicketChecker);

void TicketChecker::OnStart() {
    _cldChecker = object()->Get<Collider>();
    // OnDuty may have run before the collider was known; this applies the bits gathered so far.
    UpdateCollider();
}

// A worker who is there from the first may have signed on before the ride opened; the payment still comes first.
void TicketChecker::Init(TicketGate* gate, calleeSceneObject2Void::Handler onChecked) {
    _gateBelong2 = gate;
    // The gate's handler is installed first and the earlier listeners are added behind it.
    // Removing it from them keeps a repeated Init from notifying the gate twice.
    calleeSceneObject2Void others = std::exchange(OnTicketChecked, onChecked);
    others.Remove(onChecked);
    OnTicketChecked.AddAll(others);
}

bool TicketChecker::hasConductor() const {
    return !BitUtil::GetBit(_markLazy, static_cast<int>(CheckerLazyState::ON_DUTY));
}

void TicketChecker::OnDuty(float secCooldown) {
    _secCooldown = secCooldown;
    // The cooldown bit is set before the duty bit is cleared, so the mask goes 1, 3, 2 and the
    // collider does not flash on in between.
    Cooldown();
    UpdateLazyState(CheckerLazyState::ON_DUTY, false);
}

void TicketChecker::OffDuty() {
    UpdateLazyState(CheckerLazyState::ON_DUTY, true);
    UpdateLazyState(CheckerLazyState::CD, false);
    // A timer left from this shift could otherwise cut short the first cooldown of the next.
    ui::Timers::inst()->Remove({this, &TicketChecker::OnWakeUp});
}

void TicketChecker::OnTriggerEnter(Collider& other) {
    if (other.object()->HasTag(ZenkTags::Tourist)) Checking(other.object());
}

void TicketChecker::Checking(SceneObject* touristObject) {
    Tourist* tourist = touristObject->Get<Tourist>();
    // A tourist bound for another gate is ignored and costs no cooldown.
    if (tourist && tourist->isDesiredGate(_gateBelong2)) TouristCheckIn(tourist);
}

void TicketChecker::TouristCheckIn(Tourist* tourist) {
    // Closes the collider before any listener runs.
    Cooldown();
    OnTicketChecked(tourist->object());
    ItemBagModel::inst()->Collect4Check(_gateBelong2->idxRidesBelong2(), 1);
}

void TicketChecker::Cooldown() {
    UpdateLazyState(CheckerLazyState::CD, true);
    ui::Timers::inst()->Add(_secCooldown, 1, {this, &TicketChecker::OnWakeUp});
}

void TicketChecker::OnWakeUp() {
    UpdateLazyState(CheckerLazyState::CD, false);
}

void TicketChecker::UpdateLazyState(CheckerLazyState reason, bool lazy) {
    _markLazy = BitUtil::SetBit(_markLazy, static_cast<int>(reason), lazy);
    UpdateCollider();
}

void TicketChecker::UpdateCollider() {
    if (_cldChecker) _cldChecker->SetEnabled(_markLazy == 0);
}

}  // namespace quindle
