/*
 * Turns passengers who touch the gate into tourists and counts each one off the number hoped for.
 */
#include "game/park/posts/bus_toller.h"

#include "engine/physics/collider.h"
#include "foundation/base/tags_and_layers.h"
#include "game/park/bus_park_manager.h"

namespace quindle {

REGISTER_COMPONENT(BusToller);

void BusToller::ValidateMinCnt(int lv) {
    minPassengerCnt = lv == 1 ? 30 : lv == 2 ? 45 : 0;
}

void BusToller::OnTriggerEnter(Collider& other) {
    if (!other.object()->HasTag(ZenkTags::Passenger)) return;
    BusParkManager::inst()->Passenger2Tourist(other.object());
    // May fall below 0: 32 arrivals against 30 leave -2.
    --minPassengerCnt;
}

}  // namespace quindle
