/*
 * Lets the queue into the toilet while a cubicle is free, and holds one for each tourist at
 * check-in. The checker asks its seator before it passes a trigger on to the base class, and
 * otherwise starts the cooldown. Apart from that, ToiletArea flags the tourists who stand on its
 * ground.
 */
#include "game/businesses/toilet/toilet_gate.h"

#include "engine/physics/collider.h"
#include "foundation/base/tags_and_layers.h"
#include "game/businesses/toilet/toilet_seator.h"
#include "game/park/tourists/tourist.h"

namespace quindle {

REGISTER_COMPONENT(ToiletQueuer);
REGISTER_COMPONENT(ToiletTicketChecker);
REGISTER_COMPONENT(ToiletConductor);
REGISTER_COMPONENT(ToiletConductorSit);
REGISTER_COMPONENT(ToiletArea);

void ToiletQueuer::OnStart() {
    FiniteQueuer::OnStart();
    ChangeDesignCnt(kDesignCnt);
}

void ToiletTicketChecker::Describe(Fields& fields) {
    FIELDS(_seator);
}

void ToiletTicketChecker::Validate() const {
    Require(_seator, "it needs the toilet's seator");
}

// After the cooldown, whoever stands at the head of the queue enters anew.
void ToiletTicketChecker::OnTriggerEnter(Collider& other) {
    if (_seator->HasFreePos()) {
        TicketChecker::OnTriggerEnter(other);
    } else {
        Cooldown();
    }
}

void ToiletTicketChecker::TouristCheckIn(Tourist* tourist) {
    // Booked first, so that the cubicle is already held when the base class carries on with the
    // check-in.
    _seator->BookSit(tourist);
    TicketChecker::TouristCheckIn(tourist);
}

void ToiletArea::Mark(const Collider& other, bool inside) {
    if (!other.object()->HasTag(ZenkTags::Tourist)) return;
    if (auto* tourist = other.object()->Get<Tourist>()) tourist->inToiletArea = inside;
}

}  // namespace quindle
