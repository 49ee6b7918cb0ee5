// The base of the park's shops: a ride with nothing to ride, whose checker hands each customer something to carry.
#pragma once

#include "game/park/mode/cine_master.h"
#include "game/park/rides/finite_queuer.h"
#include "game/park/rides/rides.h"
#include "game/park/rides/ticket_checker.h"
#include "windows/window_id.h"

namespace quindle {

class ICarriableItem;

class StoreRides : public Rides {
public:
    void Describe(Fields& fields) override;

    // Open, and with stock.
    bool hasItem4Sale() const { return !IsClosed() && _hasItem4Sale(); }
    virtual bool _hasItem4Sale() const { return false; }
    // May be none.
    virtual ICarriableItem* SellItem() { return nullptr; }
    // The player starts or stops working the store by hand; it takes no tourists meanwhile.
    virtual void JoinStore(bool joinIn);
    // Opens the window when the stock has run out and the player is not busy.
    void Check4Ask(WindowId window) const;

private:
    CineCameraId _cameraInStore = CineCameraId::IDLE;
};

// A store's checker. It lets customers wait while there is nothing to sell.
class StoreSaler : public TicketChecker {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

    void OnDuty(float secCooldown) override;
    void OffDuty() override;
    void TouristCheckIn(Tourist* tourist) override;
    virtual void OnOutOfItemAsk();

private:
    bool hasAskWindow() const { return _moreItemAskWindow != WindowId::NONE; }

    Ref<StoreRides> _rides;
    WindowId _moreItemAskWindow = WindowId::NONE;
};

class StoreQueuer : public FiniteQueuer {
public:
    void Describe(Fields& fields) override;

private:
    Ref<StoreRides> _store;
};

// Shows a sign while the store is open with nothing to sell.
class SoldOutSign : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_store, _sign); }
    void Validate() const override { Require(_store && _sign, "it needs its store and its sign"); }
    void OnFrame() override;

private:
    Ref<StoreRides> _store;
    Ref<SceneObject> _sign;
};

}  // namespace quindle
