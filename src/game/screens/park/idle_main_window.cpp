/*
 * Runs the park's screen layer: turns its pages, takes the cleaner's reward and draws the joystick
 * on each update. A player at the gesture level who has not picked up money gets a hint after a
 * delay. From then on a touch or the next money picked up takes it away, the touch no sooner than
 * the hint's minimum time.
 */
#include "game/screens/park/idle_main_window.h"

#include "engine/core/time.h"
#include "engine/input/joystick.h"
#include "foundation/base/msg_type.h"
#include "foundation/texts/game_text.h"
#include "game/businesses/guide/guide_manager.h"
#include "game/businesses/toilet/toilet_rides.h"
#include "game/screens/offers/ad_buttons.h"
#include "game/services/ads/ad_labor.h"
#include "game/state/bus_park_global.h"
#include "toolkit/timers.h"

namespace quindle {
namespace {

// The level at which a new player first enters the park.
constexpr int kGestureLevel = 2;
constexpr float kGestureDelay = 2;
constexpr float kGestureMinSeconds = 2;

bool HasPickedMoney() {
    const GuideManager* guide = GuideManager::inst();
    // Without a guide the money counts as picked, so no hint is shown.
    return !guide || guide->HasFinished(GUIDE_ID::PICK_MONEY);
}

}  // namespace

REGISTER_WINDOW(IdleMainWindow);

IdleMainWindow::IdleMainWindow() {
    _inst = this;
    UseFullScreen();
    UseAlphaOut();
    // The windows that open over it are not all modal.
    risesWhenTouched = false;
}

void IdleMainWindow::InitView() {
    skin()->tlFadeIn->Play();
    skin()->btnToiletCleaner->lblNum->SetText(GameText::Format(GameText::TIME_0(), ToiletRides::TOILET_CLEANER_TIME));
    if (BusParkGlobal::gameLv() == kGestureLevel && !HasPickedMoney()) {
        After(kGestureDelay, {this, &IdleMainWindow::ShowGesture});
    }
    AdLabor::CheckShowBanner();
}

void IdleMainWindow::InitControl() {
    skin()->btnToiletCleaner->OnVideoRwd.Add(this, &IdleMainWindow::HireCleaner);
    ui::Timers::inst()->AddUpdate({this, &IdleMainWindow::FollowJoystick});
}

void IdleMainWindow::ShowPage(Page page) {
    // Before the layout is there the request is dropped, not kept for later.
    if (skin()) skin()->ctrlState->SetPage(static_cast<int>(page));
}

void IdleMainWindow::HireCleaner(bool isRwd) {
    if (isRwd) ToiletRides::inst()->HireCleaner(ToiletRides::HiredFrom::ParkScreen);
}

void IdleMainWindow::ShowGesture() {
    // Asked again, since the money may have been picked up during the delay.
    if (HasPickedMoney()) return;
    skin()->ctrlGesture->SetPage(1);
    skin()->onTouchBegin.Add(this, &IdleMainWindow::OnFirstMove);
    MsgType::MONEY_SUCKED.Add(this, &IdleMainWindow::OnMoneySucked);
    _showGestureTimeEnd = Time::Now() + kGestureMinSeconds;
}

void IdleMainWindow::OnFirstMove() {
    skin()->onTouchBegin.Remove(this, &IdleMainWindow::OnFirstMove);
    // A hint shown at 10 s stays until 12 s: a touch at 10.5 s waits another 1.5 s, one at 13 s
    // hides it at once.
    const float remaining = _showGestureTimeEnd - Time::Now();
    if (remaining > 0) {
        After(remaining, {this, &IdleMainWindow::HideGesture});
    } else {
        HideGesture();
    }
}

void IdleMainWindow::OnMoneySucked(int) {
    MsgType::MONEY_SUCKED.Remove(this, &IdleMainWindow::OnMoneySucked);
    HideGesture();
}

// May run twice, once for the touch and once for the money; setting page 0 again changes nothing.
void IdleMainWindow::HideGesture() {
    skin()->ctrlGesture->SetPage(0);
}

// The layout's picture of the joystick follows the one under the finger.
void IdleMainWindow::FollowJoystick() {
    auto* view = skin() ? skin()->GetChild<ui::Panel>("comJoystick") : nullptr;
    ui::Node* knob = view ? view->GetChild("imgKnob") : nullptr;
    if (!knob) return;
    const Joystick* joystick = Joystick::held();
    view->SetVisible(joystick != nullptr);
    if (!joystick) return;
    // The picture moves first, since the knob is then placed in its coordinates.
    view->SetPosition(view->parent()->GlobalToLocal(joystick->basePosition()));
    knob->SetPosition(view->GlobalToLocal(joystick->knobPosition()));
}

}  // namespace quindle
