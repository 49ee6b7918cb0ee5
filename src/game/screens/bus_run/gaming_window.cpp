/*
 * Plays the opening view, waits for the first touch and then starts the run. Until that touch the
 * settings bar and the garage can play the view out and back in. _isStart separates the two phases
 * and is not reset here.
 */
#include "game/screens/bus_run/gaming_window.h"

#include "foundation/base/msg_type.h"
#include "game/bus_run/flow/bus_game_manager.h"
#include "game/screens/bus_run/car_select_window.h"
#include "game/services/ads/ad_labor.h"
#include "game/state/bus_model.h"

namespace quindle {

REGISTER_WINDOW(GamingWindow);

GamingWindow::GamingWindow() {
    _inst = this;
    UseFullScreen();
}

void GamingWindow::InitView() {
    AdLabor::CheckShowBanner();
    skin()->tlUI->Play();
    const bool isBonus = BusModel::IsBonusLevel(BusGameManager::gameLv());
    skin()->ctrlBonus->SetPage(isBonus);
    if (isBonus) skin()->tlBonusStart->Play();
}

void GamingWindow::InitControl() {
    onTouchBegin.Add(this, &GamingWindow::TriggerStart);
    ui::Node* btnGarage = skin()->GetChild("btnGarage");
    // The touch must not reach the window, whose own handler would start the run before the click.
    btnGarage->onTouchBegin.Add(this, [](ui::TouchEvent& touch) { touch.StopPropagation(); });
    btnGarage->onClick.Add(this, &GamingWindow::OnBusSelectClick);
    MsgType::SETTING_BAR_UNZIP.Add(this, &GamingWindow::OnSettingBarUnzip);
}

void GamingWindow::TriggerStart() {
    // Only the first touch gets through, so OnGameStart is not called twice from here.
    if (std::exchange(_isStart, true)) return;
    skin()->ctrlState->SetPage(1);
    if (BusGameManager* run = BusGameManager::inst()) run->OnGameStart();
}

void GamingWindow::OnSettingBarUnzip(bool expanded) {
    // In a running game the start view must not be played back in.
    if (_isStart) return;
    if (expanded) {
        skin()->tlUI->PlayReverse();
    } else {
        skin()->tlUI->Play();
    }
}

void GamingWindow::OnBusSelectClick(ui::TouchEvent& touch) {
    touch.StopPropagation();
    ShowBusSelectWindow(BusModel::inst()->curBusIdx());
}

void GamingWindow::ShowBusSelectWindow(int carIdx) {
    skin()->tlUI->PlayReverse();
    skin()->txtTapStart->SetVisible(false);
    WindowManager::Open(WindowId::BUS_SELECT, {carIdx});
    // The listener is added after Open, when the window can be found; OnBusSelectClosed then
    // undoes the two steps above.
    if (auto* garage = dynamic_cast<CarSelectWindow*>(WindowManager::GetWindow(WindowId::BUS_SELECT))) {
        garage->onWindowClose.Add(this, &GamingWindow::OnBusSelectClosed);
    }
}

void GamingWindow::OnBusSelectClosed() {
    skin()->txtTapStart->SetVisible(true);
    skin()->tlUI->Play();
}

}  // namespace quindle
