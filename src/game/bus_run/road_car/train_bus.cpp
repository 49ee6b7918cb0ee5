/*
 * Strings the parts of a train out along the route, each at its own distance behind the voyager.
 * Every position update of the voyager places the active parts again. Gates ask for more sections
 * through the singleton, which shows them and moves the tail back to make room. Hits on sections
 * arrive as a message and are passed on to the host car.
 */
#include "game/bus_run/road_car/train_bus.h"

#include "engine/physics/collider.h"
#include "foundation/base/msg_type.h"
#include "game/bus_run/passengers/passenger_mover.h"
#include "game/bus_run/road_car/express_car.h"
#include "game/bus_run/routes/path_voyager.h"

namespace quindle {
namespace {

// Where parts wait that the train has not yet pulled onto the route.
constexpr float kRouteStart = 0.01f;

}  // namespace

REGISTER_COMPONENT(TrainBus);
REGISTER_COMPONENT(TrainBusBody);
REGISTER_COMPONENT(TrainExpendTrapor);

void TrainBus::Describe(Fields& fields) {
    SingletonMonoBase::Describe(fields);
    FIELDS(_oneBodyLength, _cntBody, _arrBodyObj, _arrRelativeItv, _objTail, _designItvTail);
    FIELDS(_voyager, _hostCar, _offsetPos);
}

void TrainBus::Validate() const {
    Require(_voyager, "a train needs a voyager");
    Require(_arrBodyObj.size() >= 2 && _arrBodyObj.size() == _arrRelativeItv.size(),
            "a train needs a head and a tail, and a distance for each of its parts");
}

void TrainBus::OnStart() {
    _voyager->OnPosUpdate.Add(this, &TrainBus::OnPosChanged);
    UpdateBodyCnt();
    MsgType::TRAIN_BODY_HIT.Add(this, &TrainBus::OnBodyHit);
}

void TrainBus::BodyActive(int numBody) {
    if (_cntBody >= numBody) return;
    _cntBody = numBody;
    UpdateBodyCnt();
}

// The authored distances are copied once and stay as they are, so the tail can be worked out from
// them afresh at each growth without errors adding up.
void TrainBus::InitRuntimeItv() {
    if (_arrRuntimeItv.empty()) _arrRuntimeItv = _arrRelativeItv;
}

void TrainBus::UpdateBodyCnt() {
    // Without the head and the tail, which are the first and last entries and are not switched on
    // or off below.
    const int sections = static_cast<int>(_arrBodyObj.size()) - 2;
    _cntBody = std::min(_cntBody, sections);
    InitRuntimeItv();
    for (int i = 1; i <= sections; ++i) _arrBodyObj[i]->SetActive(i <= _cntBody);
    // The tail closes the gap of the hidden sections: authored at 8 with four sections, two of
    // them shown, it trails by 8 - 1.35 * 2 = 5.3.
    _arrRuntimeItv.back() = _arrRelativeItv.back() - _oneBodyLength * (sections - _cntBody);
}

void TrainBus::OnPosChanged() {
    SyncPartsPos(*_voyager->route(), _voyager->distance());
}

void TrainBus::SyncPartsPos(const PathRoute& route, float curDis) {
    // From the tail to the head, because a route lookup only walks forward.
    _infoCache.reset();
    for (size_t i = _arrBodyObj.size(); i-- > 0;) {
        SceneObject& part = *_arrBodyObj[i];
        if (!part.IsActiveSelf()) continue;
        const float distance = curDis - _arrRuntimeItv[i];
        // With the voyager at 3 and the tail 5.3 behind, the distance is -2.3 and the tail waits
        // at kRouteStart. That lies just above 0 because at 0 both ends of the leg are the first
        // point, which leaves no leg to face along.
        route.GetRouteInfo(distance > 0 ? distance : kRouteStart, _infoCache);
        part.LookAlong(_infoCache->facing);
        part.SetPosition(_infoCache->position + _offsetPos);
    }
}

void TrainBus::OnBodyHit(Collider& other) {
    if (_hostCar) _hostCar->EnemyHit(other);
}

void TrainBusBody::OnTriggerEnter(Collider& other) {
    const SceneObject& met = *other.object();
    if (met.HasTag(ZenkTags::Enemy) || met.HasTag(ZenkTags::EnemyCar)) MsgType::TRAIN_BODY_HIT(other);
}

void TrainExpendTrapor::OnWake() {
    // Out of the arch that it is authored in, whose scale and visibility it must not share.
    if (SceneObject* arch = object()->parent()) object()->SetParent(arch->parent());
    object()->SetActive(true);
    object()->SetLocalScale(1);
}

// The number is a target, not an addition: a gate of 3 brings a train of two sections to three,
// and leaves a train of three as it is.
void TrainExpendTrapor::OnTriggerEnter(Collider& other) {
    const auto* passenger = other.object()->Get<PassengerMover>();
    if (passenger && passenger->InBus() && TrainBus::inst()) TrainBus::inst()->BodyActive(_numBody);
}

}  // namespace quindle
