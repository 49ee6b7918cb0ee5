// The bar on the run's screen that folds open to the sound and vibration switches. All three act as the finger lands,
// and keep that touch from starting the run.
#pragma once

#include "bindings/Game/UIMuteBtn.h"
#include "bindings/Game/UISettingBarCom.h"
#include "bindings/Game/UIVibrateBtn.h"

namespace quindle {

class UISettingBarCom : public UI::Game::UISettingBarCom {
    void OnConstruct() override;
    void Fold(ui::TouchEvent& touch);
};

class UIMuteBtn : public UI::Game::UIMuteBtn {
    void OnConstruct() override;
    void Switch(ui::TouchEvent& touch);
};

class UIVibrateBtn : public UI::Game::UIVibrateBtn {
    void OnConstruct() override;
    void Switch(ui::TouchEvent& touch);
    void Refresh();
};

}  // namespace quindle
