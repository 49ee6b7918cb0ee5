/*
 * Lets the player choose between a hired cleaner and carrying the paper in person. The ask window
 * leads to either one. The moving window makes the player the porter when it is built, hands the
 * role back in Dispose and still offers the hire. Both hire buttons close their window and then
 * call HireCleaner, each with its own origin.
 */
#include "game/businesses/toilet/toilet_windows.h"

#include "foundation/texts/game_text.h"
#include "game/businesses/toilet/toilet_rides.h"
#include "game/screens/offers/ad_buttons.h"

namespace quindle {
namespace {

constexpr float kDonePageDelay = 1;

std::string HireTimeText() {
    // Takes the minutes from the constant that HireCleaner grants, so the label and the grant stay
    // in step.
    return GameText::Format(GameText::TIME_0(), ToiletRides::TOILET_CLEANER_TIME);
}

}  // namespace

REGISTER_WINDOW(ToiletPaperAskWindow);
REGISTER_WINDOW(ToiletPaperMovingWindow);

ToiletPaperAskWindow::ToiletPaperAskWindow() {
    UseFullScreen();
    modalAlpha = 0;
}

void ToiletPaperAskWindow::InitView() {
    skin()->btnGetStaff->lblNum->SetText(HireTimeText());
}

void ToiletPaperAskWindow::InitControl() {
    skin()->btnGetStaff->OnVideoRwd.Add(this, &ToiletPaperAskWindow::OnVideoUnlockStaff);
    skin()->btnDIY->onClick.Add(this, &ToiletPaperAskWindow::OnDiyClick);
}

void ToiletPaperAskWindow::OnDiyClick() {
    Close();
    WindowManager::Open(WindowId::TOILET_PAPER_MOVING);
}

void ToiletPaperAskWindow::OnVideoUnlockStaff(bool) {
    Close();
    ToiletRides::inst()->HireCleaner(ToiletRides::HiredFrom::AskWindow);
}

ToiletPaperMovingWindow::ToiletPaperMovingWindow() {
    UseFullScreenCover();
    // The ride must exist before this window is opened, as the role changes during construction.
    ToiletRides::inst()->JoinCarryPaper(true);
}

void ToiletPaperMovingWindow::Dispose() {
    // The exchange hands the role back once, even if Dispose runs again. The ride may be gone by
    // then, so its instance is tested first.
    if (std::exchange(_isCarrying, false) && ToiletRides::inst()) ToiletRides::inst()->JoinCarryPaper(false);
    GameWindow::Dispose();
}

void ToiletPaperMovingWindow::InitView() {
    skin()->btnMoreBalloon->lblNum->SetText(HireTimeText());
}

void ToiletPaperMovingWindow::InitControl() {
    skin()->btnMoreBalloon->OnVideoRwd.Add(this, &ToiletPaperMovingWindow::OnVideoUnlockStaff);
    CloseOnClick(skin()->btnExit);
}

void ToiletPaperMovingWindow::Finish() {
    After(kDonePageDelay, {this, &ToiletPaperMovingWindow::ShowDonePage});
}

void ToiletPaperMovingWindow::OnVideoUnlockStaff(bool) {
    Close();
    ToiletRides::inst()->HireCleaner(ToiletRides::HiredFrom::MovingWindow);
}

}  // namespace quindle
