#include "game/park/slots/slot_kinds.h"

// TODO: wire
#include "game/park/avatar/park_player.h"
#include "game/park/bus_park_manager.h"
// TODO: wire

namespace quindle {
namespace {

constexpr int kFirstCustomers = 2;
constexpr float kFirstCustomerDistance = 16;
constexpr float kSeatStartScale = 0.01f, kSeatGrowSeconds = 0.5f;

void MoveAvatarTo(const SceneObject* place) {
    if (place && ParkPlayer::inst()) ParkPlayer::inst()->Teleport(place);
}

}  // namespace

REGISTER_COMPONENT(CheckInSlot);
REGISTER_COMPONENT(ReposCheckInSlot);
REGISTER_COMPONENT(GateCheckInSlot);
REGISTER_COMPONENT(RidesSlot);
REGISTER_COMPONENT(FirstRidesSlot);
REGISTER_COMPONENT(StoreSlot);
REGISTER_COMPONENT(SeatSlot);

void CheckInSlot::Describe(Fields& fields) {
    SlotBase::Describe(fields);
    FIELDS(_tlEffectPos);
}

void CheckInSlot::PlayUnlockAnm() {
    // TODO: wire
}

void ReposCheckInSlot::Describe(Fields& fields) {
    CheckInSlot::Describe(fields);
    FIELDS(_tlPosResetPlayer);
}

void ReposCheckInSlot::BeforeUnlock() {
    MoveAvatarTo(_tlPosResetPlayer);
}

void GateCheckInSlot::Describe(Fields& fields) {
    ReposCheckInSlot::Describe(fields);
    // TODO: wire
}

void GateCheckInSlot::BeforeUnlock() {
    ReposCheckInSlot::BeforeUnlock();
    // TODO: wire
}

void RidesSlot::Describe(Fields& fields) {
    SlotBase::Describe(fields);
    FIELDS(_tlPosResetPlayer);
}

void RidesSlot::InitState() {
    SlotBase::InitState();
    _hasInit = true;
}

void RidesSlot::OnAfterMovement() {
    if (!_hasInit || _hasPreload || !CanFullPayRides(*this)) return;
    _hasPreload = true;
    // TODO: wire
}

void RidesSlot::BeforeUnlock() {
    MoveAvatarTo(_tlPosResetPlayer);
}

// TODO: wire

void RidesSlot::PlayUnlockAnm() {}

void FirstRidesSlot::PlayUnlockAnm() {
    RidesSlot::PlayUnlockAnm();
    BusParkManager::inst()->ParkOpening();
}

void StoreSlot::Describe(Fields& fields) {
    RidesSlot::Describe(fields);
    FIELDS(_ridesId);
}

void StoreSlot::PlayUnlockAnm() {
    RidesSlot::PlayUnlockAnm();
    BusParkManager::inst()->GenGuideTourist4Ride(Position() - kForward * kFirstCustomerDistance, _ridesId,
                                                 kFirstCustomers);
}

void SeatSlot::PlayUnlockAnm() {
    if (_objHost) {
        _tlAnm.Kill(true);
        const Vec3 size = _objHost->LocalScale();
        _objHost->SetLocalScale(size * kSeatStartScale);
        _tlAnm = Tweens::Scale(_objHost, size, kSeatGrowSeconds).SetEase(Ease::OutBack);
    }
    // TODO: wire
}

}  // namespace quindle
