/*
 * Offers to revive after a wreck for a limited time, paid for by a video or gems through the ad
 * proxy. OnBusRevive decides whether the offer appears, OnUpdate runs its deadline and OnReward
 * applies the revival. All three go through UpdateShowState, which keeps visibility and deadline
 * in step.
 */
#include "game/screens/bus_run/revive_com.h"

#include "bindings/Game/UIGemPriceLabel.h"
#include "engine/core/time.h"
#include "game/bus_run/passengers/passenger_mover.h"
#include "game/bus_run/road_car/player_buffer.h"
#include "game/park/mode/gaming_center.h"
#include "game/screens/offers/ad_buttons.h"
#include "game/services/ads/ad_scene_name.h"
#include "game/services/ads/ad_trader.h"
#include "game/state/bus_park_model.h"

namespace quindle {

REGISTER_WIDGET(UIReviveCom);

void UIReviveCom::OnConstruct() {
    _inst = this;
    _proxy = BtnAdProxy::Create(AdSceneName::SCN_VIDEO_RECOVER, *this, BusParkModel::AD_TO_GEM);
    // The finger is busy driving: a touch here must count at once.
    _proxy->CaptureTouchBegin();
    comGemPrice->txtCount->SetText(GemPriceText(BusParkModel::AD_TO_GEM));
    UpdateShowState(false);
    OnVideoRwd.Add(this, &UIReviveCom::OnReward);
}

void UIReviveCom::OnBusRevive() {
    const bool canPay = ADTrader::inst()->IsAvaiable(AdSceneName::SCN_VIDEO_RECOVER) ||
                        BusParkModel::inst()->gem() >= BusParkModel::AD_TO_GEM;
    UpdateShowState(PassengerMover::HasRevive() && canPay);
}

// Hiding also drops the pending revival through CleanRelive, so OnReward must call
// PassengerMover::Revive before it hides the offer.
void UIReviveCom::UpdateShowState(bool show) {
    SetVisible(show);
    _timeout = 0;
    if (!show) return PassengerMover::CleanRelive();
    tlShowUp->Play();
    imgTiming->SetFillAmount(1);
    _timeout = Time::Now() + TIME_OUT;
}

void UIReviveCom::OnUpdate() {
    if (_timeout <= 0) return;
    // The picture empties as time runs out: 2 of the 5 seconds left give a fill of 0.4.
    imgTiming->SetFillAmount((_timeout - Time::Now()) / TIME_OUT);
    if (Time::Now() <= _timeout) return;
    // A deadline that expires while this count is above zero starts over in full.
    if (GamingCenter::cntPauseAdWindow > 0) {
        _timeout = Time::Now() + TIME_OUT;
    } else {
        UpdateShowState(false);
    }
}

void UIReviveCom::OnReward(bool isRwd) {
    if (!isRwd) return;
    PassengerMover::Revive();
    if (PlayerBuffer* buffs = PlayerBuffer::inst()) buffs->Revive();
    UpdateShowState(false);
}

void UIReviveCom::Dispose() {
    if (_proxy) _proxy->Dispose();
    Panel::Dispose();
}

}  // namespace quindle
