// A visitor of the park, borrowed from the pool by the park manager. Its behaviour tree takes it from ride to ride and
// at last to the exit; this is the state that the tree's tasks, the gates and the seats share.
#pragma once

#include "engine/tween/tween.h"
#include "foundation/base/big_int.h"
#include "foundation/pools/object_pooler.h"
#include "game/park/tourists/carriable_item.h"
#include "game/park/tourists/tourist_base.h"
#include "game/state/park_ids.h"
#include "game/state/tourist_records.h"

namespace quindle {

class FiniteQueuer;
class Rides;
class TicketGate;

// A tour plan as content: the indexes of the rides to visit, in order.
struct TourPlanData {
    std::vector<int> arrPlan;

    void Describe(Fields& fields) { FIELDS(arrPlan); }
};

class Tourist : public TouristBase, public IReuseableObject {
public:
    // How many stay when the player leaves the park.
    static constexpr int MAX_DESIGN_NUM = 50;
    // Masks of toured rides.
    static constexpr int TOUR_ALL_MARK = 2147483647;
    static constexpr int MARK_HAS_SHOPPED = 122880;
    static constexpr int MARK_ANY_AMUSEMENT_RIDES = 2147360766;
    static constexpr int kNoPlan = -1;

    static inline int cntMoneyInit = 0;

    // The whole crowd (tourist_crowd.cpp).
    static const std::vector<Tourist*>& all() { return _lstAllTourists; }
    // Those who still have money to spend.
    static int cntValuableTourist();
    // When none is left, calls the player to the bus.
    static void Checking2JoinBus();
    static void DestoryRedundant();
    static void DestroyAll();
    static void MarkEnterPark();
    static void ChangeSpeedMulti(float multi);
    static void SortTouristByShopping();
    // At most `num` ordinary tourists go on wanting the ride.
    static void EnsureRidesLess(int num, int idx);
    static void EnsureRidesLess(int num, RidesId id) { EnsureRidesLess(num, static_cast<int>(id)); }
    static void RdmShowBoredTouristWish();
    // Runs down the time of those on self-service rides.
    static void AutoServiceTick(float seconds);

    void Activate() override;
    void Deactivate() override;
    virtual void Init(TouristRecord record);
    virtual void RecycleSelf();
    void OnFrame() override;
    void OnDestroy() override;

    const TouristRecord& dataTour() const { return _dataTour; }
    bool HasToured(int idx) const;
    bool WillTour(int idx) const { return !HasToured(idx); }
    void IgnoreRides(int idx);
    bool HasShopped() const { return markToured() & MARK_HAS_SHOPPED; }
    bool hasJoinPark() const { return HasToured(static_cast<int>(RidesId::GATE)); }
    bool hasTourAll() const;
    bool isLeaving() const { return _hasLeavedPark; }

    // The steps of a visit to one ride, in order.
    void TourRides(Rides* ride);
    void Requeue();
    // Returns what it pays.
    virtual BigInt CutTicket(const BigInt& price, bool useSubsidy);
    void EnjoyIn();
    void Toured();
    // The ride ends early: by the waiter, by losing the seat, or by giving the ride up without having ridden it.
    void BeServed() { _time4Enjoy = 0; }
    void BeServed(float seconds) { _time4Enjoy -= seconds; }
    void KickOut();
    void LeaveRides();

    // The ride that it is going to or riding, or none.
    Rides* ridesDesired() const { return _ridesDesired; }
    bool isDesiredGate(const TicketGate* gate) const { return gate && gate == _curGate2CheckIn; }
    bool isEnjoyRides() const { return _time4Enjoy > 0; }

    void LeavePark();
    // Its parting tip to the street artist.
    void Squeezed();

    void CarryItem(ICarriableItem* item);
    void DropItem(float delay);

    void TourWithList(std::vector<int> plan);
    static void UpdateTourPlan(Tourist* tourist);
    static bool BookSit4Next(Tourist* tourist) { return tourist->BookSit4Next(); }
    // Whether the next ride of its plan can take it; true without one.
    bool BookSit4Next();
    void ShowStackBubble();

    Ref<FiniteQueuer> queue;
    bool hasTicketChecked = false;
    // While set, its seat holds it.
    bool stayInSit = false;
    // For the toilets.
    bool inToiletArea = false;
    int toiletIdx = 0;
    int idxRidesInPlan = kNoPlan;

private:
    int markToured() const { return _dataTour ? _dataTour->markToured : 0; }
    void Dismiss();
    void LeaveQueue();
    void SetToileting(bool toileting);
    void EndRide();
    void GetOffSeat();
    void DropItemByItself();
    void RdmPlayEmoji();
    void RdmPlaySadEmoji();
    void PlayJoy();

    static inline std::vector<Tourist*> _lstAllTourists;
    // Reused by every round of wishes.
    static inline std::vector<Tourist*> _lstBoredTours;

    TouristRecord _dataTour;
    Ref<Rides> _ridesDesired;
    Ref<TicketGate> _curGate2CheckIn;
    bool _hasLeavedPark = false;
    bool _hasEnterPark = true;
    bool _isToileting = false;
    Ref<ICarriableItem> _itemCarryOn;
    // Seconds left while it rides.
    float _time4Enjoy = 0;
    float _time2PlayEmoji = 0;
    std::vector<int> _arrTourList;
    int _idxRidesNextInPlan = kNoPlan;
    Tween _tlHop;
};

// A big spender, brought by an offer. It is not pooled: its look is its own.
class VipTourist : public Tourist {
public:
    static constexpr int MULTI_PRICE = 20;
    static constexpr int SCATTER_MONEY_CNT = 100;

    void Init(TouristRecord record) override;
    void RecycleSelf() override;
    BigInt CutTicket(const BigInt& price, bool useSubsidy) override;

    // Tells its tree to.
    void ThrowMoney();
    void PlayThrowMoney();
};

}  // namespace quindle
