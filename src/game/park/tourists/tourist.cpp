/*
 * Carries one visitor through its rides and out of the park. The usual path is TourRides, which
 * queues at a gate, then CutTicket, EnjoyIn and Toured; LeaveRides is the way out when a ride is
 * given up. Toured marks the ride in the visitor's record, moves the tour plan on and, when
 * nothing is left to visit, calls LeavePark. The record outlives a single ride, while the seat,
 * queue, hop and carried item are working state that Deactivate clears for the next use.
 * VipTourist changes the price and the recycling.
 */
#include "game/park/tourists/tourist.h"

#include "engine/behaviour/behaviour_tree.h"
#include "engine/navigation/path_agent.h"
#include "foundation/base/list_extensions.h"
#include "foundation/base/msg_type.h"
#include "game/bus_run/emoji/emoji_player.h"
#include "game/park/rides/finite_queuer.h"
#include "game/park/rides/rides_manager.h"
#include "game/park/rides/ticket_gate.h"
#include "game/park/sound/park_sound_probes.h"
#include "game/park/tourists/tourist_actor.h"
#include "game/park/widgets/park_widgets.h"
#include "game/state/bus_park_model.h"
#include "toolkit/timers.h"

namespace quindle {
namespace {

constexpr int kPartingTip = 5;
constexpr float kLitterSeconds = 10;
constexpr float kRideOver = -1;
const Vec2 kJoyEverySeconds(1, 2);
const Vec2 kSadEverySeconds(4, 8);
constexpr float kHopHeight = 1.2f;
constexpr float kHopSeconds = 0.6f;

float SomeTimeLater(Vec2 seconds) {
    return Time::Now() + Random::Range(seconds.x, seconds.y);
}

}  // namespace

REGISTER_COMPONENT(Tourist);
REGISTER_COMPONENT(VipTourist);

void Tourist::Activate() {
    AddSole(_lstAllTourists, this);
}

void Tourist::Init(TouristRecord record) {
    _dataTour = std::move(record);
    _hasEnterPark = hasJoinPark();
    UpdateTourPlan(this);
}

void Tourist::RecycleSelf() {
    ObjectPooler::inst()->PutBack2Pool(ObjectPoolerTags::TOURIST, object());
}

// The order matters. LeavePark needs the record and the entered and left flags, so these are reset
// after it. LeaveRides may start a hop from the seat, so the hop is killed after that.
void Tourist::Deactivate() {
    TourWithList({});
    inToiletArea = false;
    LeavePark();
    LeaveRides();
    _tlHop.Kill(true);
    RemoveSole(_lstAllTourists, this);
    MsgType::APPLY_CHECKING_JOIN_BUS();

    _dataTour.reset();
    hasTicketChecked = false;
    _hasLeavedPark = false;
    _hasEnterPark = true;
    _time4Enjoy = 0;
    DropItem(0);
}

// Its record stays: the scene is ending, not its visit.
void Tourist::OnDestroy() {
    RemoveSole(_lstAllTourists, this);
    LeaveQueue();
    TouristBase::OnDestroy();
}

bool Tourist::HasToured(int idx) const {
    return _dataTour && TouristDataExtends::hasToured(*_dataTour, idx);
}

void Tourist::IgnoreRides(int idx) {
    if (_dataTour) TouristDataExtends::Toured(*_dataTour, idx);
}

bool Tourist::hasTourAll() const {
    return RidesManager::inst()->HasTourAllAvaiableRides(markToured());
}

// The ride is stored first because Requeue asks it for a gate. Null is allowed: the tourist then
// leaves its queue and wants nothing.
void Tourist::TourRides(Rides* ride) {
    _ridesDesired = ride;
    Requeue();
    hasTicketChecked = false;
    SetToileting(ride && ride->idRides() == RidesId::TOLIET);
}

void Tourist::Requeue() {
    LeaveQueue();
    TicketGate* gate = _ridesDesired ? _ridesDesired->ApplyJoinIn() : nullptr;
    // Gate and queue are set only after the queue has accepted the tourist. Without a gate, or on
    // refusal, both stay empty and Requeue can be called again.
    if (!gate || !gate->queue()->Append(object())) return;
    _curGate2CheckIn = gate;
    queue = gate->queue();
}

void Tourist::LeaveQueue() {
    if (queue) queue->Remove(object());
    queue = nullptr;
    _curGate2CheckIn = nullptr;
}

BigInt Tourist::CutTicket(const BigInt& price, bool /*useSubsidy*/) {
    hasTicketChecked = true;
    LeaveQueue();
    return price;
}

void Tourist::EnjoyIn() {
    if (!_ridesDesired || _ridesDesired->dur4Enjoy <= 0) return KickOut();
    MsgType::APPLY_CHECKING_JOIN_BUS();
    // A hop from the last ride turns movement on when it completes, so it must be over before
    // movement is turned off below. Otherwise the seated tourist could walk away.
    _tlHop.Kill(true);
    _ridesDesired->ApplyEnjoy(this);
    _time4Enjoy = _ridesDesired->dur4Enjoy;
    _outlook->isSit(true);
    _time2PlayEmoji = SomeTimeLater(kJoyEverySeconds);
    stayInSit = true;
    _moverAI->SetCanMove(false);
}

void Tourist::KickOut() {
    _time4Enjoy = 0;
    GetOffSeat();
}

// EndRide comes before the ride is cleared, because the hop from the seat asks that ride for its
// exit. The plan is updated after the ride is marked, so that it moves past it.
void Tourist::Toured() {
    EndRide();
    const Rides* ride = std::exchange(_ridesDesired, nullptr);
    if (!ride) return;
    IgnoreRides(ride->idx);
    UpdateTourPlan(this);
    if (ride->idRides() == RidesId::GATE) {
        _hasEnterPark = true;
        MsgType::TOURIST_JOIN_PARK();
    }
    if (hasTourAll()) LeavePark();
}

// Unlike Toured, this does not mark the ride, so the tourist still counts as wanting it, and the
// ride is told through ApplyLeave.
void Tourist::LeaveRides() {
    EndRide();
    LeaveQueue();
    if (Rides* ride = std::exchange(_ridesDesired, nullptr)) ride->ApplyLeave(this);
}

void Tourist::EndRide() {
    // Must run before toileting is switched off, since it reads that flag to choose between
    // walking and hopping.
    GetOffSeat();
    SetToileting(false);
    _time4Enjoy = kRideOver;
}

// A rider may be high up in the machinery, so it jumps down to the exit. From a cubicle or a salon's chair it walks.
void Tourist::GetOffSeat() {
    // Clearing the flag here makes a second call do nothing. KickOut can therefore get the tourist
    // off its seat and a later Toured does not start another hop.
    if (!std::exchange(stayInSit, false)) return;
    _outlook->isSit(false);
    if (!_ridesDesired || _isToileting || !_ridesDesired->isSelfService()) return _moverAI->SetCanMove(true);

    const Vec3 exit = _ridesDesired->ApplyExitPos(this);
    // The height difference is left out, so the tourist turns towards the exit without tilting. It
    // cannot walk until the hop has landed.
    object()->LookAlong({exit.x - Position().x, 0, exit.z - Position().z});
    _tlHop = Tweens::Jump(object(), exit, kHopHeight, 1, kHopSeconds).OnComplete({this, [this] {
                                                                                      _moverAI->SetCanMove(true);
                                                                                  }});
}

void Tourist::SetToileting(bool toileting) {
    _isToileting = toileting;
    _outlook->isToileting(toileting);
}

// Takes effect once per visit, and only for a tourist with a record that has entered the park.
// From then on isLeaving is true, which the exit trigger requires before it recycles the tourist.
void Tourist::LeavePark() {
    if (!_dataTour || !_hasEnterPark || _hasLeavedPark) return;
    _hasLeavedPark = true;
    BusParkModel::inst()->RemoveTouristData(_dataTour);
    MsgType::TOURIST_LEAVE_PARK();
}

void Tourist::Squeezed() {
    BusParkModel::inst()->AddMoney2Robot(kPartingTip);
}

// Riders show joy every 1 to 2 seconds. In the toilets, only those inside the area whose ticket is
// not yet checked show sadness, every 4 to 8 seconds. Both use the same timer.
void Tourist::OnFrame() {
    if (!_isToileting) {
        if (isEnjoyRides()) RdmPlayEmoji();
    } else if (inToiletArea && !hasTicketChecked) {
        RdmPlaySadEmoji();
    }
}

void Tourist::RdmPlayEmoji() {
    if (Time::Now() <= _time2PlayEmoji) return;
    _time2PlayEmoji = SomeTimeLater(kJoyEverySeconds);
    PlayJoy();
}

void Tourist::RdmPlaySadEmoji() {
    if (Time::Now() <= _time2PlayEmoji) return;
    _time2PlayEmoji = SomeTimeLater(kSadEverySeconds);
    if (EmojiPlayer* emojis = EmojiPlayer::inst()) emojis->PlaySadRdmInScreen(Position());
}

void Tourist::PlayJoy() {
    if (EmojiPlayer* emojis = EmojiPlayer::inst()) emojis->PlayJoyRdmInScreen(Position());
    if (EmojiSoundProbe* sound = EmojiSoundProbe::inst()) sound->PlayInView(object());
}

void Tourist::CarryItem(ICarriableItem* item) {
    // The old item has to go first: DropItem also clears the animator's flag and the pending
    // timer, which must not touch the new item.
    DropItem(kLitterSeconds);
    _itemCarryOn = item;
    SceneObject* bone = _outlook->GetBoneTransform(item->BoneFollow2());
    item->Token(bone ? bone : object());
    _outlook->SetCarryItem(item->AnmName(), true);
    PlayJoy();

    const Vec3 dropping = item->rdmParams();
    // With x at 0.3, y at 5 and z at 9, about three tourists in ten drop the item, 5 to 9 seconds
    // from now.
    if (Random::Value() < dropping.x) {
        ui::Timers::inst()->Add(Random::Range(dropping.y, dropping.z), 1, {this, &Tourist::DropItemByItself});
    }
}

void Tourist::DropItemByItself() {
    DropItem(kLitterSeconds);
}

void Tourist::DropItem(float delay) {
    // A timer left from this item would otherwise make the tourist drop whatever it carries next.
    ui::Timers::inst()->Remove({this, &Tourist::DropItemByItself});
    _outlook->ClearCarryItem();
    if (ICarriableItem* item = std::exchange(_itemCarryOn, nullptr)) item->BeDropped(delay);
}

void Tourist::TourWithList(std::vector<int> plan) {
    _arrTourList = std::move(plan);
    UpdateTourPlan(this);
}

// Picks the first ride of the plan not yet toured, and the entry after it. With the plan 4, 7, 9
// and only 4 toured, these are 7 and 9. Once 7 is toured as well, they are 9 and kNoPlan; with an
// empty or finished plan both are kNoPlan.
void Tourist::UpdateTourPlan(Tourist* tourist) {
    const std::vector<int>& plan = tourist->_arrTourList;
    const auto next = std::ranges::find_if(plan, [tourist](int idx) { return tourist->WillTour(idx); });
    tourist->idxRidesInPlan = next != plan.end() ? *next : kNoPlan;
    tourist->_idxRidesNextInPlan = plan.end() - next > 1 ? *(next + 1) : kNoPlan;
}

bool Tourist::BookSit4Next() {
    Rides* next = _idxRidesNextInPlan == kNoPlan ? nullptr : RidesManager::inst()->GetRides(_idxRidesNextInPlan);
    return !next || next->BookSit(this);
}

void Tourist::ShowStackBubble() {
    TouristBubble::PopIdea(object(), _idxRidesNextInPlan);
}

void VipTourist::Init(TouristRecord record) {
    Tourist::Init(std::move(record));
    // The mark selects the figure that ApplyOutlook generates, so it must be set before the figure
    // is made. The record must not be empty here.
    if (auto* look = dynamic_cast<VipTouristActor*>(outlook())) look->SetVipMark(dataTour()->markVip);
}

// Nothing goes back to the pool, so the clean-up is called directly before the object is
// destroyed.
void VipTourist::RecycleSelf() {
    Deactivate();
    object()->Destroy();
}

// The base class does the checking and leaves the queue; only the amount differs. A price of 7
// becomes 140.
BigInt VipTourist::CutTicket(const BigInt& price, bool useSubsidy) {
    return Tourist::CutTicket(price, useSubsidy) * MULTI_PRICE;
}

void VipTourist::ThrowMoney() {
    _btAI->SetVariable("throwMoney", true);
}

void VipTourist::PlayThrowMoney() {
    _outlook->PlayThrowMoney();
}

}  // namespace quindle
