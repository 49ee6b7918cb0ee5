/*
 * Adds to each kind of slot what happens as it opens. SlotBase calls BeforeUnlock while the host
 * is still hidden, which is when the avatar is moved, and PlayUnlockAnm once the host shows. Slots
 * that were already open in the saved state go through InitState alone and skip both.
 */
#include "game/park/slots/slot_kinds.h"

#include "game/bus_run/emoji/emoji_player.h"
#include "game/park/avatar/park_player.h"
#include "game/park/bus_park_manager.h"
#include "game/park/rides/rides.h"

namespace quindle {
namespace {

constexpr int kFirstCustomers = 2;
constexpr float kFirstCustomerDistance = 16;
constexpr float kSeatStartScale = 0.01f, kSeatGrowSeconds = 0.5f;

void MoveAvatarTo(const SceneObject* place) {
    // A slot without a reset place, or a scene without an avatar, leaves everything where it is.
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
    if (_tlEffectPos) EmojiPlayer::inst()->PlayStaffUnlock(_tlEffectPos->Position());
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
    FIELDS(_ridesGate);
}

void GateCheckInSlot::BeforeUnlock() {
    ReposCheckInSlot::BeforeUnlock();
    if (_ridesGate) _ridesGate->InitRides();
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
    // Before InitState the pad's visibility does not yet reflect the saved state, so affordability
    // would mean nothing.
    if (!_hasInit || _hasPreload || !CanFullPayRides(*this)) return;
    // Set even when there is no host or ride, so that the check ends after the first affordable
    // frame.
    _hasPreload = true;
    if (Rides* rides = _objHost ? _objHost->Get<Rides>() : nullptr) rides->PreloadRidesPrefab();
}

void RidesSlot::BeforeUnlock() {
    MoveAvatarTo(_tlPosResetPlayer);
}

void RidesSlot::PlayUnlockAnm() {
    EmojiPlayer::inst()->PlayUnlock(HostPosition());
}

void FirstRidesSlot::PlayUnlockAnm() {
    RidesSlot::PlayUnlockAnm();
    // The saved state opens the park through CheckParkOpened instead, since this runs only for an
    // unlock during play.
    BusParkManager::inst()->ParkOpening();
}

void StoreSlot::Describe(Fields& fields) {
    RidesSlot::Describe(fields);
    FIELDS(_ridesId);
}

void StoreSlot::PlayUnlockAnm() {
    RidesSlot::PlayUnlockAnm();
    // The customers start 16 units back along the world's forward axis, whichever way the store
    // faces.
    BusParkManager::inst()->GenGuideTourist4Ride(Position() - kForward * kFirstCustomerDistance, _ridesId,
                                                 kFirstCustomers);
}

void SeatSlot::PlayUnlockAnm() {
    if (_objHost) {
        _tlAnm.Kill(true);
        // The size read here becomes the tween's target, so an earlier tween is ended first and
        // the shrinking comes after. A size of 2 drops to 0.02 and returns to 2, passing it
        // briefly because of OutBack.
        const Vec3 size = _objHost->LocalScale();
        _objHost->SetLocalScale(size * kSeatStartScale);
        _tlAnm = Tweens::Scale(_objHost, size, kSeatGrowSeconds).SetEase(Ease::OutBack);
    }
    EmojiPlayer::inst()->PlayUnlock(HostPosition());
}

}  // namespace quindle
