/*
 * Asks once a second whether an idle interstitial is due, counts down to it in the label and the
 * ring, and then requests it. OnTick drives it all, and SetCounting acts only when the state
 * changes.
 */
#include "game/screens/offers/ad_ticker_com.h"

#include "game/services/ads/ad_labor.h"
#include "toolkit/timers.h"

namespace quindle {

REGISTER_WIDGET(UIADTickerCom);

void UIADTickerCom::OnConstruct() {
    ui::Timers::inst()->Add(1, ui::Timers::kForever, {this, &UIADTickerCom::OnTick});
    _inst = this;
}

void UIADTickerCom::OnTick() {
    // Asked at each tick, so a pause breaks off a running countdown, and the next starts afresh.
    SetCounting(!puse && AdLabor::IsStrategy(ITST_AD_STRATEGY::INTV) &&
                AdLabor::IsIdleItstAvaiable(TIP_TIME_BEFORE_PLAY));
    if (!isCounting()) return;

    // The label runs 4, 3, 2, 1, 0, and the ad follows at 0.
    txtTime->SetText(std::to_string(--_tick2Play));
    if (_tick2Play > 0) return;
    SetCounting(false);
    AdLabor::ShowIdleItst();
}

void UIADTickerCom::SetCounting(bool counting) {
    if (counting == isCounting()) return;
    ctrlState->SetPage(counting ? 1 : 0);
    _tlCountDown.Kill();
    if (!counting) return;

    _tick2Play = TIP_TIME_BEFORE_PLAY;
    // The first second is counted by the tick that starts the countdown.
    imgProgress->SetFillAmount(1);
    _tlCountDown = Tweens::Value(this, 1, 0, TIP_TIME_BEFORE_PLAY - 1, [this](float left) {
                       imgProgress->SetFillAmount(left);
                   }).SetEase(Ease::Linear);
}

}  // namespace quindle
