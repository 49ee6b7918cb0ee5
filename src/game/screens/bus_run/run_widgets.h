// The two widgets of the run's screen that the level flow reaches: the level's progress and the restart button.
#pragma once

#include "bindings/Game/UIGameInfoCom.h"
#include "bindings/Game/UIRestartBtn.h"

namespace quindle {

class UIGameInfoCom : public UI::Game::UIGameInfoCom {
public:
    // Null while no run is on screen.
    static UIGameInfoCom* inst() { return _inst; }
    void UpdateProgress(float ratio);

private:
    void OnConstruct() override;

    static inline Ref<UIGameInfoCom> _inst;
};

// It appears a few seconds into the level, and gives up the run so that the level starts again.
class UIRestartBtn : public UI::Game::UIRestartBtn {
public:
    // Null while no run is on screen.
    static UIRestartBtn* inst() { return _inst; }
    // For the rest of the run.
    void Hide();

private:
    void OnConstruct() override;
    void FadeIn();
    void Restart();

    static inline Ref<UIRestartBtn> _inst;
};

}  // namespace quindle
