/*
 * Stages a VIP's visit: Coming clears away the previous guest, picks and seats a new one, then
 * slides the car in, and the trigger object comes on when the slide ends. The visit closes either
 * with Gone, which destroys the guest, or with Rewarded, which passes that same guest to
 * BusParkManager.
 */
#include "game/businesses/offers/ad_vip_berth.h"

#include "foundation/base/transform_extensions.h"
#include "foundation/packs/embed_base_hub.h"
#include "foundation/packs/embedded_asset_hub.h"
#include "game/park/bus_park_manager.h"
#include "game/state/bus_park_global.h"

namespace quindle {
namespace {

constexpr int kFirstLevel = 4;
constexpr float kGuestScale = 2;
constexpr float kApproachDistance = 20;
constexpr float kApproachSeconds = 2;

}  // namespace

REGISTER_COMPONENT(AdVipBerth);

void AdVipBerth::Describe(Fields& fields) {
    SingletonMonoBase::Describe(fields);
    FIELDS(_objCar, _tfSit, _tfOutCar, _objTrigger, _anmVipIdle);
}

void AdVipBerth::Validate() const {
    Require(_objCar && _tfSit && _tfOutCar && _objTrigger && _anmVipIdle,
            "it needs its car, seat, door, post and animation");
}

void AdVipBerth::Coming() {
    if (BusParkGlobal::gameLv() < kFirstLevel) return;
    Gone();
    _markVip = EmbedBaseHub::inst()->RdmVipCharMark();
    _objVip = EmbeddedAssetHub::inst()->GenVipChar(_markVip);
    if (_objVip) SeatGuest();
    FadeIn();
}

void AdVipBerth::SeatGuest() {
    _objVip->SetParent(_tfSit, false);
    ResetLocal(_objVip);
    _objVip->SetLocalScale(kGuestScale);
    Animator* animator = _objVip->GetInChildren<Animator>();
    // The guest's own controller must be saved before the idle one replaces it, because Rewarded
    // puts it back.
    _anmCache = animator->controller();
    animator->SetController(_anmVipIdle);
}

void AdVipBerth::FadeIn() {
    // The trigger stays off while the car slides from local x 20 to 0, which takes 2 seconds.
    _objTrigger->SetActive(false);
    SetLocalX(_objCar, kApproachDistance);
    object()->SetActive(true);
    _tlFade.Kill();
    _tlFade = Tweens::LocalMoveAxis(_objCar, 0, 0, kApproachSeconds)
                  .SetEase(Ease::OutQuad)
                  .OnComplete({this, [this] { _objTrigger->SetActive(true); }});
}

void AdVipBerth::Rewarded() {
    object()->SetActive(false);
    // Emptying _objVip first gives the guest up, so a later Gone cannot destroy the tourist. A
    // null guest is still passed on.
    SceneObject* guest = std::exchange(_objVip, nullptr);
    if (guest) guest->GetInChildren<Animator>()->SetController(_anmCache);
    BusParkManager::inst()->SpawnVipTourist(_markVip, _tfOutCar, guest);
}

void AdVipBerth::Gone() {
    if (_objVip) _objVip->Destroy();
    object()->SetActive(false);
}

}  // namespace quindle
