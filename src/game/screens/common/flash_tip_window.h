// The toast, opened by WinTool::FlashTip. It takes no touches and closes itself.
#pragma once

#include "bindings/Gears/UIFlashTipFrame.h"
#include "game/screens/common/game_window.h"

namespace quindle {

class FlashTipWindow : public GameWindow<UI::Gears::UIFlashTipFrame> {
public:
    static constexpr float KEEP_IN = 1.3f;
    static constexpr float FADE_OUT_DURATION = 1.2f;

    explicit FlashTipWindow(std::string content);

    // Puts off the fade until that long from now.
    void KeepFor(float seconds) { After(seconds, {this, &FlashTipWindow::FadeOut}); }

private:
    void InitView() override;
    void InitControl() override { KeepFor(KEEP_IN); }
    void FadeOut();

    std::string _content;
};

}  // namespace quindle
