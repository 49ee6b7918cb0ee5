/*
 * Hands out the stores' rewards and ties a work window's life to its hold on a store. Join takes
 * the store and marks it as joined; Dispose undoes that once, in a fixed order: props away, store
 * left, listeners told, base disposed. A window that never joined skips straight to the base.
 */
#include "game/screens/stores/store_work_window.h"

#include "game/businesses/cola/cola_store.h"
#include "game/state/bus_park_model.h"

namespace quindle {

void StoreRewards::GrantBalloons() {
    constexpr int kOfEachKind = 5;
    // Five VIP balloons and five others make the ten that the buttons promise.
    for (const bool isVip : {true, false}) BusParkModel::inst()->AddBalloon(kOfEachKind, isVip, false);
}

void StoreRewards::OpenHatGift() {
    WindowManager::Open(WindowId::HAT_GIFT);
}

void StoreRewards::CallColaRobots() {
    if (ColaStore* store = ColaStore::inst()) store->CallRobot();
}

void StoreWorkWindow::Join(StoreRides* store) {
    _store = store;
    _hasJoined = true;
    if (store) store->JoinStore(true);
}

void StoreWorkWindow::Dispose() {
    if (std::exchange(_hasJoined, false)) {
        PutPropsAway();
        if (_store) _store->JoinStore(false);
        onWindowClose();
    }
    GameWindowBase::Dispose();
}

}  // namespace quindle
