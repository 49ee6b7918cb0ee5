/*
 * Keeps at most one worker at a post, taken from the preset field or from whoever walks in, and
 * lets it go when it walks out or disappears. Finished services add up until they reach the
 * worker's durWorking, which sends it lazy.
 */
#include "game/park/rides/service_sit_base.h"

#include "engine/physics/collider.h"
#include "foundation/base/tags_and_layers.h"

namespace quindle {

REGISTER_COMPONENT(ServiceSitBase);

void ServiceSitBase::Describe(Fields& fields) {
    FIELDS(_conductor);
}

void ServiceSitBase::OnStart() {
    if (_conductor) OnDuty(_conductor);
}

void ServiceSitBase::OnFrame() {
    // LeaveDuty resets _isStaffed, so a post whose worker was destroyed is cleaned up once and not
    // every frame.
    if (_conductor ? !_conductor->object()->IsActive() : _isStaffed) LeaveDuty();
}

void ServiceSitBase::OnDuty(WaiterBase* worker) {
    _conductor = worker;
    _isStaffed = true;
    worker->Move2Sit(object());
}

void ServiceSitBase::LeaveDuty() {
    _isStaffed = false;
    // The post is emptied before the worker hears of it.
    if (WaiterBase* worker = std::exchange(_conductor, nullptr)) worker->LeaveSit(object());
}

void ServiceSitBase::LazyDuty() {
    if (_conductor) _conductor->BeLazy();
}

void ServiceSitBase::ServiceDone() {
    ++_cntServiced;
    LazyCheck();
}

void ServiceSitBase::LazyCheck() {
    const float stamina = _conductor ? _conductor->data().durWorking : 0;
    // A durWorking of 3 ends with the third service, 2.5 also with the third; 0 or less never
    // tires.
    if (stamina <= 0 || static_cast<float>(_cntServiced) < stamina) return;
    LazyDuty();
    _cntServiced = 0;
}

void ServiceSitBase::WakeUp() {
    if (!_conductor) return;
    _cntServiced = 0;
    OnDuty(_conductor);
}

void ServiceSitBase::WalkIn(Collider& other) {
    if (_conductor || !other.object()->HasTag(ZenkTags::Conductor)) return;
    if (auto* worker = other.object()->Get<WaiterBase>()) OnDuty(worker);
}

void ServiceSitBase::WalkOut(Collider& other) {
    if (_conductor && other.object() == _conductor->object() && other.object()->HasTag(ZenkTags::Conductor))
        LeaveDuty();
}

}  // namespace quindle
