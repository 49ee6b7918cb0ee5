/*
 * Sets the text and plays the fade-in; when the timer set by KeepFor runs out, FadeOut starts the
 * second transition and closes the window 1.2 seconds later.
 */
#include "game/screens/common/flash_tip_window.h"

namespace quindle {

REGISTER_WINDOW(FlashTipWindow, std::string);

FlashTipWindow::FlashTipWindow(std::string content) : _content(std::move(content)) {
    UseFullScreen();
}

void FlashTipWindow::InitView() {
    skin()->SetTouchable(false);
    skin()->txtTips->SetText(_content);
    skin()->tlFadeIn->Play();
}

void FlashTipWindow::FadeOut() {
    skin()->tlFadeOut->Play();
    After(FADE_OUT_DURATION, {this, [this] { Close(); }});
}

}  // namespace quindle
