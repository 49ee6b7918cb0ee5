/*
 * Runs the player's carrying job. ToiletCameraArea starts and ends it as bodies cross its trigger,
 * mostly through GamingCenter, while PorterWorker joins the player's movement to a carrier. Its
 * _freeze flag is cleared in OnDuty and set in OffDuty, and between the two OnMoving passes the
 * speed on to the carrier.
 */
#include "game/businesses/toilet/porter_worker.h"

#include "engine/physics/collider.h"
#include "foundation/base/tags_and_layers.h"
#include "game/businesses/guide/guide_manager.h"
#include "game/businesses/toilet/toilet_paper.h"
#include "game/businesses/toilet/toilet_rides.h"
#include "game/park/mode/gaming_center.h"
#include "game/park/rides/conductors.h"
#include "windows/window_manager.h"

namespace quindle {

REGISTER_COMPONENT(PorterWorker);
REGISTER_COMPONENT(ToiletCameraArea);

void PorterWorker::Describe(Fields& fields) {
    ParkPlayerMover::Describe(fields);
    FIELDS(_porter);
}

void PorterWorker::Validate() const {
    ParkPlayerMover::Validate();
    Require(_porter, "it needs a carrier");
}

int PorterWorker::itemCnt() const {
    return _porter->itemCnt();
}

void PorterWorker::OnDuty() {
    ParkPlayerMover::OnDuty();
    _porter->DropAllItem();
    _freeze = false;
}

void PorterWorker::OffDuty() {
    ParkPlayerMover::OffDuty();
    _freeze = true;
    // Only toilet paper travels back to the utility room; whatever else is held is dropped. The
    // cubicles' signs stop waving because the player no longer brings paper.
    if (itemCnt() > 0 && _porter->itemType() == PORTABLE_ITEM::TOILET_PAPER) {
        ToiletRides* toilet = ToiletRides::inst();
        _porter->ItemTakeOut(toilet->tfUtilityRoom(), itemCnt(), {toilet, &ToiletPaper::PutAway});
        toilet->PlayToiletsNotificationAnimation(false);
    } else {
        _porter->DropAllItem();
    }
    // The tutorial is told in both cases, so its errand ends even if the porter was empty-handed.
    if (GuideManager* guide = GuideManager::inst()) guide->ApplyGuide4MovingToiletPaper(GuideManager::kNoErrand);
}

void PorterWorker::OnMoving() {
    ParkPlayerMover::OnMoving();
    if (!_freeze) _porter->UpdateSpeed(_curSpeed);
}

void ToiletCameraArea::OnTriggerEnter(Collider& other) {
    // The tag alone is not enough: without a PlayerConductor on the object, entering starts
    // nothing.
    if (!_onlyLeaves && other.object()->HasTag(ZenkTags::Conductor) && other.object()->Get<PlayerConductor>())
        GamingCenter::inst()->JoinToiletInIdle(true);
}

void ToiletCameraArea::OnTriggerExit(Collider& other) {
    const PorterBase* porter = PorterOf(other);
    if (!porter || !porter->isPlayer) return;
    // Closing the carrying window ends the job too; left open, it would cover the owner's screen.
    if (WindowManager::IsOpened(WindowId::TOILET_PAPER_MOVING)) {
        WindowManager::Close(WindowId::TOILET_PAPER_MOVING);
    } else {
        GamingCenter::inst()->JoinToiletInIdle(false);
    }
}

}  // namespace quindle
