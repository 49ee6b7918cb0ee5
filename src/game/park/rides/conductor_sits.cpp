/*
 * Ties a ticket checker to the worker at a post. Going on duty starts the checker at the worker's
 * own pace and subscribes to its checks; leaving or growing lazy stops it and unsubscribes. Two
 * kinds of post add something to the player's arrival: one announces its slot, the other finishes
 * a guide step.
 */
#include "game/park/rides/conductor_sits.h"

#include "foundation/base/msg_type.h"
#include "game/businesses/guide/guide_manager.h"
#include "game/park/rides/ticket_checker.h"

namespace quindle {

REGISTER_COMPONENT(ConductorSitBase);
REGISTER_COMPONENT(ConductorSit);
REGISTER_COMPONENT(GateConductorSit);
REGISTER_COMPONENT(GuideConductorSit);

void ConductorSitBase::Describe(Fields& fields) {
    FIELDS(_checker);
    ServiceSitBase::Describe(fields);
}

void ConductorSitBase::Validate() const {
    Require(_checker, "a conductor's post needs its _checker");
}

void ConductorSitBase::OnDuty(WaiterBase* worker) {
    _checker->OnDuty(worker->data().itvWorking);
    ServiceSitBase::OnDuty(worker);
    // A worker may be woken while it is awake.
    _checker->OnTicketChecked.Remove(this, &ConductorSitBase::OnTicketCut);
    // With the removal above, this leaves exactly one subscription, so a checked ticket is not
    // handled twice.
    _checker->OnTicketChecked.Add(this, &ConductorSitBase::OnTicketCut);
}

void ConductorSitBase::LeaveDuty() {
    CloseChecker();
    ServiceSitBase::LeaveDuty();
}

void ConductorSitBase::LazyDuty() {
    ServiceSitBase::LazyDuty();
    CloseChecker();
}

// May run twice in a row, when a worker who has grown lazy then leaves; the second time finds no
// subscription left.
void ConductorSitBase::CloseChecker() {
    _checker->OffDuty();
    _checker->OnTicketChecked.Remove(this, &ConductorSitBase::OnTicketCut);
}

void ConductorSitBase::ServiceDone() {
    ServiceSitBase::ServiceDone();
    // Whoever serves here need not be a Conductor; for others, or for nobody, the cast gives null
    // and no cut is played.
    if (auto* cutter = dynamic_cast<Conductor*>(conductor())) cutter->PlayCutTicket();
}

void GateConductorSit::Describe(Fields& fields) {
    ConductorSit::Describe(fields);
    FIELDS(_slotId);
}

void GateConductorSit::OnTriggerEnter(Collider& other) {
    // The base handles the entry first, because the test below asks who holds the post by then.
    ConductorSit::OnTriggerEnter(other);
    if (_slotId != SlotId::NONE && IsTakenByPlayer()) MsgType::PLAYER_JOIN_CONDUCTOR(_slotId);
}

void GuideConductorSit::Describe(Fields& fields) {
    ConductorSit::Describe(fields);
    FIELDS(_guideId, _preGuide);
}

void GuideConductorSit::OnTriggerEnter(Collider& other) {
    ConductorSit::OnTriggerEnter(other);
    GuideManager* guide = GuideManager::inst();
    if (!guide || _guideId == GUIDE_ID::NONE || !IsTakenByPlayer()) return;
    // A touch before _preGuide is finished has no effect, and the step then needs another touch
    // later.
    if (_preGuide == GUIDE_ID::NONE || guide->HasFinished(_preGuide)) guide->FinishGuide(_guideId, false, true);
}

}  // namespace quindle
