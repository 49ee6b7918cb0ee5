/*
 * Shows how far the run has come and lets the player give it up. Each widget publishes itself in
 * _inst as it is built, so that other code can call UpdateProgress or Hide.
 */
#include "game/screens/bus_run/run_widgets.h"

#include "bindings/Game/UIGameProgressBar.h"
#include "foundation/base/msg_type.h"
#include "game/services/ads/ad_labor.h"
#include "game/services/analytics/analystics_util.h"
#include "game/state/bus_park_global.h"
#include "toolkit/node_tweens.h"
#include "toolkit/timers.h"

namespace quindle {
namespace {

constexpr float kRestartHiddenSeconds = 3;
constexpr float kRestartFadeSeconds = 1;

}  // namespace

REGISTER_WIDGET(UIGameInfoCom);
REGISTER_WIDGET(UIRestartBtn);

void UIGameInfoCom::OnConstruct() {
    _inst = this;
    comCurLv->SetText(std::to_string(BusParkGlobal::gameLv()));
    UpdateProgress(0);
}

void UIGameInfoCom::UpdateProgress(float ratio) {
    // The bus picture rides on the end of the filled part: a ratio of 0.5 on a bar 400 wide puts
    // it at 200.
    comProgressBar->imgProgress->SetWidth(comProgressBar->width() * ratio);
    comProgressBar->GetChild("imgBus")->SetX(comProgressBar->imgProgress->width());
}

void UIRestartBtn::OnConstruct() {
    _inst = this;
    SetVisible(false);
    ui::Timers::inst()->Add(kRestartHiddenSeconds, 1, {this, &UIRestartBtn::FadeIn});
    onClick.Add(this, &UIRestartBtn::Restart);
}

void UIRestartBtn::FadeIn() {
    SetVisible(true);
    SetAlpha(0);
    ui::TweenFade(this, 1, kRestartFadeSeconds);
}

void UIRestartBtn::Hide() {
    // Touches go off before the fade, so the button cannot restart the run while it is still
    // partly visible.
    SetTouchable(false);
    ui::TweenFade(this, 0, kRestartFadeSeconds);
}

void UIRestartBtn::Restart() {
    AdLabor::ItstJoinGame();
    MsgType::BUS_QUINDLE_FAIL();
    AnalysticsUtil::CollectEventNoParam("RESTART_BUS");
}

}  // namespace quindle
