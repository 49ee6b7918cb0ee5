/*
 * Plays a bus visit as a chain of tweens. The bus slides in from x 20 to 0, lets out 25 tourists,
 * waits, slides on to -40 and is hidden. _tlFade holds the tween in progress, so that FadeOut can
 * cut the chain at any point.
 */
#include "game/park/posts/ding_bus_berth.h"

#include "foundation/base/transform_extensions.h"
#include "game/bus_run/flow/bus_game_manager.h"
#include "game/park/bus_park_manager.h"
#include "game/park/mode/gaming_center.h"
#include "game/state/bus_park_counter.h"

namespace quindle {
namespace {

constexpr int kAxisX = 0;
constexpr float kArriveFromX = 20, kStopX = 0, kLeaveToX = -40;
constexpr float kSlideSeconds = 2, kStopSeconds = 2;
constexpr int kTouristsAboard = 25;

}  // namespace

REGISTER_COMPONENT(DingBusBerth);

void DingBusBerth::Describe(Fields& fields) {
    FIELDS(_objBus, _tfOutCar);
    SingletonMonoBase::Describe(fields);
}

void DingBusBerth::OnStart() {
    FadeOut();
}

void DingBusBerth::Coming() {
    BusParkCounter::Leave(GamingCenter::kFromBerth);
    BusGameManager::inst()->OnGamePass();
    // FadeIn does nothing while the berth is shown, so a visit still under way must be hidden
    // first or the bus would not start afresh.
    FadeOut();
    FadeIn();
}

void DingBusBerth::FadeIn() {
    if (object()->IsActiveSelf()) return;
    object()->SetActive(true);
    _tlFade.Kill();
    SetLocalX(_objBus, kArriveFromX);
    _tlFade = Tweens::LocalMoveAxis(_objBus, kAxisX, kStopX, kSlideSeconds)
                  .SetEase(Ease::OutQuad)
                  .OnComplete({this, &DingBusBerth::UnloadTourist});
}

void DingBusBerth::UnloadTourist() {
    BusParkManager::inst()->SpawnTourist4AdMore(kTouristsAboard, _tfOutCar);
    _tlFade = Tweens::LocalMoveAxis(_objBus, kAxisX, kLeaveToX, kSlideSeconds)
                  .SetEase(Ease::InQuad)
                  .SetDelay(kStopSeconds)
                  .OnComplete({this, &DingBusBerth::FadeOut});
    // The park is entered as the bus stops, without waiting the 4 s until it has stood and driven
    // off.
    GamingCenter::inst()->JoinIdle(GamingCenter::kFromBerth);
}

void DingBusBerth::FadeOut() {
    _tlFade.Kill();
    object()->SetActive(false);
}

}  // namespace quindle
