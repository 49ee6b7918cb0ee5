// The pictures of buses: the one that a won level brings closer, and the one on show in the garage.
#pragma once

#include "bindings/Game/UICarWrapperCom.h"
#include "bindings/Game/UIPreviewBusCom.h"
#include "engine/tween/tween.h"

namespace quindle {

class UITemplateEffectWrapper;

class UIPreviewBusCom : public UI::Game::UIPreviewBusCom {
public:
    // Plays the step that this level adds; hides itself for a level that brings no bus closer.
    void ShowLevelUnlock(int level);
    // How near the next bus is once the level is won; exactly 1 when it is on offer.
    static float GetCarUnlockRatio(int level);

private:
    void OnConstruct() override { SetVisible(false); }
    void PlayProgress(float from, float to);
    void ShowRatio(float value);

    float ratio = 0;
    Tween tlProgress;
};

class UICarWrapperCom : public UI::Game::UICarWrapperCom {
public:
    void Show(int idxBus) { ctrlType->SetPage(idxBus); }

private:
    void OnConstruct() override;

    UITemplateEffectWrapper* wrapper = nullptr;
};

}  // namespace quindle
