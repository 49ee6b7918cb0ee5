// One attraction of the park: the gate, a ride, a store or the toilet. It sits on its slot's host object, and holds the
// attraction's entrances, its seats, its look, the reasons why it is closed and the price that its gates charge.
#pragma once

#include "engine/scene/template.h"
#include "foundation/base/big_int.h"
#include "game/state/park_ids.h"

namespace quindle {

class RidesOutlook;
class RidesSeator;
class TicketGate;
class Tourist;
struct RidesInst;

// Bit numbers in a ride's close mask.
enum class RidesCloseType {
    NONE,
    INIT,       // locked, or its look is still loading
    EMERGENCY,  // on fire
    INTERRUPT,  // the player is working the store
};

enum class RidesType { NONE, CAROUSEL, FERRIS_WHEEL };

class Rides : public Component {
public:
    void Describe(Fields& fields) override;
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;

    // Opens an unlocked ride, once; it takes tourists as soon as its look is in place.
    void InitRides();
    // Starts loading the look's pack ahead of the unlock.
    void PreloadRidesPrefab();
    void OnOutlookPrefabReady(const AssetRef<Template>& prefab);
    void InsertOutlook(RidesOutlook* outlook);
    virtual void OnRidesReady() {}

    RidesId idRides() const { return _idRides; }
    // 1 without a record.
    int RidesLv() const;
    RidesOutlook* outlook() const { return _outlook; }
    RidesSeator* seator() const { return _seator; }
    bool isSelfService() const { return _useSelfService; }

    const BigInt& ticketPrice() const { return _ticketPrice; }
    const BigInt& GetTicketPrice(bool dirty);
    BigInt GetTicketPriceMulti() const;
    // After an upgrade.
    void UpdateTicketPrice();
    void UpdateMaxTouristCnt();
    void PlayLevelUp();
    bool MoneyEnoughToUpgradeLevel() const;
    bool MoneyEnoughToUpgradeAttr() const;

    bool IsClosed() const { return _markClosed != 0; }
    bool IsEmergency() const;
    void CloseRides(RidesCloseType reason, bool closed);
    void EnterEmergency(bool emergency);
    void UpdateAnimSpeed();
    void SetRidesAnimSpeedMulti(float multi);

    virtual bool CanJoinIn(Tourist* tourist);
    virtual bool HasFreePosInGates();
    virtual bool IsMoneyEnough() { return true; }
    // The first gate that can take a tourist now, or none.
    TicketGate* ApplyJoinIn() const;
    // None past the end.
    TicketGate* GetTicketGate(int index) const;
    // The unstaffed gate with the longest queue; none when nobody waits at one.
    TicketGate* GetMaxCongestGate() const;
    // The money that is waiting for the player to come and cut tickets.
    virtual BigInt GetCongestionPrice();

    // Whether the tourist may leave its seat for this ride, the next of its plan.
    virtual bool BookSit(Tourist* tourist);
    virtual void TouristIn(Tourist* tourist);
    virtual Vec3 ApplyEnterPos(Tourist* tourist);
    virtual Vec3 ApplyExitPos(Tourist* tourist);
    void ApplyEnjoy(Tourist* tourist);
    void ApplyLeave(Tourist* tourist);

    int RidesMaxTouristCnt() const;
    int RidesJoinInTouristCnt() const;
    bool HasFreePos() const;
    void BookSit(int seat);
    void UnBookSit(int seat);

    // The value of its id, and its bit in a tourist's toured mask.
    int idx = 0;
    // Seconds; 0 or less for a store, which has nothing to ride.
    float dur4Enjoy = 0;
    Ref<SceneObject> tfEnter;
    Ref<SceneObject> tfExit;
    int tag4Seek = 1;

protected:
    // The tourists in the queues of the gates that are open, with or without the staffed ones.
    int CountQueued(bool includeStaffed) const;

    RidesId _idRides = RidesId::GATE;
    RidesInst* _ridesInst = nullptr;
    std::vector<Ref<TicketGate>> _arrTicketGates;
    Ref<RidesSeator> _seator;
    Ref<RidesOutlook> _outlook;
    bool _useSubsidy = false;
    // Otherwise a waiter ends the ride.
    bool _useSelfService = true;
    bool _shouldBookSit = false;

private:
    enum class InitState { NotBegun, LoadingLook, Ready };

    BigInt _ticketPrice;
    int _markClosed = 0;
    InitState _stateInit = InitState::NotBegun;
};

}  // namespace quindle
