#include "game/park/rides/store_rides.h"

#include "game/park/mode/gaming_center.h"
#include "game/park/tourists/tourist.h"
#include "windows/window_manager.h"

namespace quindle {

REGISTER_COMPONENT(StoreRides);
REGISTER_COMPONENT(StoreSaler);
REGISTER_COMPONENT(StoreQueuer);

void StoreRides::Describe(Fields& fields) {
    Rides::Describe(fields);
    FIELDS(_cameraInStore);
}

void StoreRides::JoinStore(bool joinIn) {
    CloseRides(RidesCloseType::INTERRUPT, joinIn);
    GamingCenter::inst()->JoinStoreInIdle(joinIn, _cameraInStore);
}

void StoreRides::Check4Ask(WindowId window) const {
    if (!_hasItem4Sale() && GamingCenter::isFreeInIlde()) WindowManager::Open(window);
}

void StoreSaler::Describe(Fields& fields) {
    FIELDS(_rides, _moreItemAskWindow);
}

void StoreSaler::OnTriggerEnter(Collider& other) {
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
    if (ICarriableItem* item = _rides->SellItem()) tourist->CarryItem(item);
}

void StoreSaler::OnOutOfItemAsk() {
    if (hasAskWindow()) WindowManager::Open(_moreItemAskWindow);
}

void StoreQueuer::Describe(Fields& fields) {
    FiniteQueuer::Describe(fields);
    FIELDS(_store);
}

}  // namespace quindle
