/*
 * Puts stock checks around the ticket checker's admission, hands each admitted customer an item,
 * and asks the player for more when the stock is gone.
 */
#include "game/park/rides/store_rides.h"

#include "game/park/mode/gaming_center.h"
#include "game/park/tourists/tourist.h"
#include "windows/window_manager.h"

namespace quindle {
namespace {

// Staff go on selling during the bus run, where nobody could answer.
void Ask(WindowId window) {
    if (GamingCenter::joinedIdle() && !WindowManager::IsOpened(window)) WindowManager::Open(window);
}

}  // namespace

REGISTER_COMPONENT(StoreRides);
REGISTER_COMPONENT(StoreSaler);
REGISTER_COMPONENT(StoreQueuer);
REGISTER_COMPONENT(SoldOutSign);

void StoreRides::Describe(Fields& fields) {
    Rides::Describe(fields);
    FIELDS(_cameraInStore);
}

void StoreRides::JoinStore(bool joinIn) {
    CloseRides(RidesCloseType::INTERRUPT, joinIn);
    GamingCenter::inst()->JoinStoreInIdle(joinIn, _cameraInStore);
}

void StoreRides::Check4Ask(WindowId window) const {
    // Looks at the stock alone, so a closed store that still has items does not ask.
    if (!_hasItem4Sale() && GamingCenter::isFreeInIlde()) Ask(window);
}

void StoreSaler::Describe(Fields& fields) {
    FIELDS(_rides, _moreItemAskWindow);
}

void StoreSaler::OnTriggerEnter(Collider& other) {
    // The cooldown switches the collider off and on again, so a waiting customer re-enters and the
    // stock is checked anew.
    _rides->hasItem4Sale() ? TicketChecker::OnTriggerEnter(other) : Cooldown();
}

void StoreSaler::OnDuty(float secCooldown) {
    TicketChecker::OnDuty(secCooldown);
    if (!_rides->hasItem4Sale()) OnOutOfItemAsk();
}

void StoreSaler::OffDuty() {
    TicketChecker::OffDuty();
    if (hasAskWindow()) WindowManager::Close(_moreItemAskWindow, false);
}

void StoreSaler::TouristCheckIn(Tourist* tourist) {
    TicketChecker::TouristCheckIn(tourist);
    // The item follows the base check-in, and a null one leaves the customer with empty hands.
    if (ICarriableItem* item = _rides->SellItem()) tourist->CarryItem(item);
}

void StoreSaler::OnOutOfItemAsk() {
    if (hasAskWindow()) Ask(_moreItemAskWindow);
}

void StoreQueuer::Describe(Fields& fields) {
    FiniteQueuer::Describe(fields);
    FIELDS(_store);
}

void SoldOutSign::OnFrame() {
    // hasItem4Sale would not do here: it is also false for a closed store, which must show no
    // sign.
    _sign->SetActive(!_store->IsClosed() && !_store->_hasItem4Sale());
}

}  // namespace quindle
