/*
 * Gives windows their shared variants, setup steps and cleanup. The constructor's calls set fields
 * or take a joystick lock or a top-window count. OnInit then builds the skin and runs the steps,
 * and Dispose gives back what was taken.
 */
#include "game/screens/common/game_window.h"

#include "game/park/avatar/park_player.h"
#include "game/park/mode/gaming_center.h"
#include "game/services/analytics/game_operation_evt_collector.h"

namespace quindle {
namespace {

// Written into the duration that all windows share, so it holds from the first such window on.
constexpr float kPopOutSeconds = 0.33f;

}  // namespace

void GameWindowBase::UsePop() {
    fadeInType = FadeInType::ScaleIn;
    fadeOutType = FadeOutType::ScaleOut;
    fadeOutDuration = kPopOutSeconds;
}

void GameWindowBase::UseSlide() {
    fadeInType = FadeInType::DownIn;
    fadeOutType = FadeOutType::DownOut;
}

void GameWindowBase::UseAlphaOut() {
    fadeOutType = FadeOutType::AlphaOut;
    fadeOutEase = Ease::Linear;
    fadeOutDuration = kPopOutSeconds;
}

void GameWindowBase::UseModal(float alpha) {
    useModal = true;
    modalAlpha = alpha;
}

void GameWindowBase::UseFullScreenCover() {
    UseFullScreen();
    UseModal(0);
}

void GameWindowBase::LockJoystick() {
    // The exchange counts each window once, however often it calls this, so the single decrement
    // in Dispose balances it.
    if (!std::exchange(_locksJoystick, true)) ++_cntJoystickLocks;
    if (ParkPlayer::inst()) ParkPlayer::inst()->LockJoystick(BreakJoyStickType::UI);
}

void GameWindowBase::CountAsTopWindow() {
    if (!std::exchange(_isTopWindow, true)) GamingCenter::OpenTopWindow();
}

void GameWindowBase::CloseOnClick(ui::Node* button) {
    button->onClick.Add(this, &GameWindowBase::OnCloseBtnClick);
}

void GameWindowBase::OnInit() {
    if (_openReport) GameOperationEvtCollector::CollectOpenWindow(windowId(), *_openReport);
    WindowExtend::OnInit();
    // Without a skin none of the three steps runs, so they may use the content pane unchecked.
    if (!contentPane()) return;
    // Each step on its own: a window whose view fails must still get its way out.
    for (const auto step : {&GameWindowBase::InitModel, &GameWindowBase::InitView, &GameWindowBase::InitControl}) {
        Guarded("Setting up " + name, [&] { (this->*step)(); });
    }
}

void GameWindowBase::Dispose() {
    // Clearing the flag makes a second Dispose harmless to the count. With two locking windows,
    // closing one takes it from 2 to 1 and the avatar stays locked. The player is tested last, so
    // the count drops even when there is none.
    if (std::exchange(_locksJoystick, false) && --_cntJoystickLocks == 0 && ParkPlayer::inst()) {
        ParkPlayer::inst()->UnlockJoystick(BreakJoyStickType::UI);
    }
    if (std::exchange(_isTopWindow, false)) GamingCenter::CloseTopWindow();
    WindowExtend::Dispose();
}

}  // namespace quindle
