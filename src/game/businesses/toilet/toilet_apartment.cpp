/*
 * Runs one cubicle's bookings and its paper. A tourist books with BookSit, occupies the cubicle
 * with JoinIn and frees it with LeaveOut, which uses up paper; porters and the robot bring more.
 * The changes to the paper made here go through SetPaper, which marks the shared ToiletInfo as
 * changed and refreshes the signs.
 */
#include "game/businesses/toilet/toilet_apartment.h"

#include "bindings/ParkScene/UIToiletPaperNotificationCom.h"
#include "engine/physics/collider.h"
#include "foundation/base/vector_extensions.h"
#include "foundation/pools/object_pooler.h"
#include "foundation/scene_tools/relays.h"
#include "foundation/sound/sound_cache.h"
#include "game/businesses/toilet/toilet_paper.h"
#include "game/businesses/toilet/toilet_rides.h"
#include "game/park/avatar/park_player_center.h"
#include "game/park/tourists/tourist.h"
#include "game/services/analytics/game_operation_evt_collector.h"
#include "game/state/bus_park_model.h"

namespace quindle {
namespace {

constexpr float kFlushHeardWithin = 8;

}  // namespace

REGISTER_COMPONENT(ToiletTimerUIProbe);
REGISTER_COMPONENT(ToiletApartment);

void ToiletApartment::Describe(Fields& fields) {
    FIELDS(_timer, _notification, _objEmptyRoll, _trigger, _enterObj, _tfPaperDrop);
}

void ToiletApartment::Validate() const {
    Require(_timer && _notification && _objEmptyRoll && _trigger && _enterObj && _tfPaperDrop,
            "it needs all its parts");
}

void ToiletApartment::OnWake() {
    _trigger->onTriggerStay.Add(this, &ToiletApartment::OnPorterStay);
}

void ToiletApartment::Init(int idx, ToiletInfo* info) {
    _idx = idx;
    _info = info;
    RefreshUI(true);
}

// Before Init has supplied an info this is false, which also keeps opened() false.
bool ToiletApartment::paperEnough() const {
    return _info && _info->paper > 0;
}

bool ToiletApartment::needClean() const {
    return _info && _info->pollut >= ToiletRides::POLLUTION_MAX_CNT;
}

Vec3 ToiletApartment::enterPos() const {
    return Flat(_enterObj->Position());
}

void ToiletApartment::BookSit(Tourist* tourist) {
    _tourist = tourist;
    tourist->toiletIdx = _idx;
}

bool ToiletApartment::BookedBy(const Tourist* tourist) const {
    // Without the null test, a null tourist would match a cubicle that nobody has booked.
    return tourist && _tourist.get() == tourist;
}

void ToiletApartment::CancelBooking(const Tourist* tourist) {
    if (BookedBy(tourist)) _tourist = nullptr;
}

void ToiletApartment::JoinIn(Tourist* tourist) {
    // Booking again does no harm to a tourist who already holds the cubicle, and it covers one who
    // comes in without a booking.
    BookSit(tourist);
    _timer->JoinToilet(ToiletRides::durToiletTime);
}

void ToiletApartment::LeaveOut() {
    _tourist = nullptr;
    // One visit costs one use, and the count stops at 0.
    if (_info) SetPaper(std::max(_info->paper - 1, 0));
    const ParkPlayerCenter* players = ParkPlayerCenter::inst();
    if (players && Distance(players->PosPlayer(), Position()) < kFlushHeardWithin)
        SoundCache::PlayOneShot(SoundCache::toiletFlush);
}

void ToiletApartment::OnPorterStay(Collider& other) {
    // Once SetPaper has filled the cubicle, later calls end here, so a porter who stays inside
    // gives one roll and not one per call. A cubicle with a single use left takes nothing yet.
    if (!_info || paperEnough()) return;
    PorterBase* porter = PorterOf(other);
    if (!porter || porter->itemType() != PORTABLE_ITEM::TOILET_PAPER || porter->itemCnt() == 0) return;
    SetPaper(ToiletRides::PAPER_USE_CNT);
    porter->ItemTakeOut(_tfPaperDrop, 1, {this, &ToiletPaper::PutAway});
    // What follows is for the player alone; other porters neither stop the signs nor get counted.
    if (!porter->isPlayer) return;
    if (porter->itemCnt() == 0) ToiletRides::inst()->PlayToiletsNotificationAnimation(false);
    GameOperationEvtCollector::CollectSendPaper();
}

void ToiletApartment::CallRobot(Vec3 posIn, Vec3 posDrop, Vec3 posOut) {
    if (!_info) return;
    constexpr int kDelivered = ToiletRides::ROBOT_PAPER_CNT * ToiletRides::PAPER_USE_CNT;
    // Capping before adding keeps the sum within the maximum. If the maximum were 10 and a
    // delivery 6, 7 uses would be cut to 4 and end at 10, while 2 would end at 8.
    SetPaper(std::min(_info->paper, ToiletRides::PAPER_MAX_USE_CNT - kDelivered) + kDelivered);
    SceneObject* robot = ObjectPooler::inst()->PopFromPool(ObjectPoolerTags::TOILET_PAPER_ROBOT);
    robot->Get<ToiletPaperRobot>()->SendToiletPaper(posIn, posDrop, posOut, _tfPaperDrop->Position());
}

// Needs a non-null _info, which its callers check first.
void ToiletApartment::SetPaper(int uses) {
    _info->paper = uses;
    BusParkModel::inst()->toiletInfoDirty = true;
    RefreshUI(false);
}

void ToiletApartment::RefreshUI(bool init) {
    if (!init) ToiletRides::inst()->HideManagerPost();
    RefreshToiletPaperNotification();
}

void ToiletApartment::RefreshToiletPaperNotification() {
    _notification->object()->SetActive(!paperEnough());
    _objEmptyRoll->SetActive(!paperEnough());
}

void ToiletApartment::PlayToiletsNotificationAnimation(bool play) {
    auto* sign = _notification->uiAs<UI::ParkScene::UIToiletPaperNotificationCom>();
    if (!sign) return;
    if (!play) {
        sign->tlWave->Stop();
    } else if (!sign->tlWave->playing()) {
        sign->tlWave->Play();
    }
}

}  // namespace quindle
