#include "game/screens/common/flash_tip_window.h"

#include "windows/ui_stacker.h"

namespace quindle {

REGISTER_WINDOW(FlashTipWindow, std::string);

FlashTipWindow::FlashTipWindow(std::string content) : _content(std::move(content)) {
    UseFullScreen();
}

void FlashTipWindow::InitView() {
    skin()->SetTouchable(false);
    skin()->txtTips->SetText(_content);
    skin()->txtTips->SetY(skin()->txtTips->y() - OcclusionFullWinExtend::FixBottomHeight);
    skin()->tlFadeIn->Play();
}

void FlashTipWindow::FadeOut() {
    skin()->tlFadeOut->Play();
    After(FADE_OUT_DURATION, {this, [this] { Close(); }});
}

}  // namespace quindle
