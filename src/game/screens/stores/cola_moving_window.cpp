/*
 * Runs the crate-carrying window, which joins the cola store during set-up and so holds it until
 * disposal. Its video button closes it and calls the store's robots. Finish does not turn the page
 * itself: it starts a one-second timer, and the timer's callback shows the done page.
 */
#include "game/screens/stores/cola_moving_window.h"

#include "game/businesses/cola/cola_store.h"
#include "game/screens/offers/ad_buttons.h"

namespace quindle {
namespace {

constexpr float kDoneDelay = 1;
constexpr int kDonePage = 1;

}  // namespace

REGISTER_WINDOW(ColaMovingWindow);

ColaMovingWindow::ColaMovingWindow() {
    UseFullScreenCover();
    ReportOpen();
}

void ColaMovingWindow::InitModel() {
    _inst = this;
    Join(ColaStore::inst());
}

void ColaMovingWindow::InitView() {
    uiPanel()->btnMoreBalloon->lblNum->SetText("+30");
}

void ColaMovingWindow::InitControl() {
    uiPanel()->btnMoreBalloon->OnVideoRwd.Add(this, &ColaMovingWindow::OnVideoUnlockStaff);
    CloseOnClick(uiPanel()->btnNoThanks);
    CloseOnClick(uiPanel()->btnExit);
}

void ColaMovingWindow::Finish() {
    After(kDoneDelay, {this, &ColaMovingWindow::OnDelayEnd});
}

void ColaMovingWindow::OnDelayEnd() {
    uiPanel()->ctrlState->SetPage(kDonePage);
}

// The flag is not read, so the robots are called whatever it says.
void ColaMovingWindow::OnVideoUnlockStaff(bool) {
    Close();
    StoreRewards::CallColaRobots();
}

}  // namespace quindle
