// The toilet's two windows. Both offer the cleaner.
#pragma once

#include "bindings/Game/UIToiletPaperAskFrame.h"
#include "bindings/Game/UIToiletPaperMovingFrame.h"
#include "game/screens/common/game_window.h"

namespace quindle {

// Open while the owner stands on the toilet's post.
class ToiletPaperAskWindow : public GameWindow<UI::Game::UIToiletPaperAskFrame> {
public:
    ToiletPaperAskWindow();

private:
    void InitView() override;
    void InitControl() override;
    void OnDiyClick();
    void OnVideoUnlockStaff(bool);
};

// The player is the porter for as long as it lives.
class ToiletPaperMovingWindow : public GameWindow<UI::Game::UIToiletPaperMovingFrame> {
public:
    ToiletPaperMovingWindow();
    void Dispose() override;

    // Turns to the done page in a moment.
    void Finish();

private:
    void InitView() override;
    void InitControl() override;
    void OnVideoUnlockStaff(bool);
    void ShowDonePage() { skin()->ctrlState->SetPage(1); }

    bool _isCarrying = true;
};

}  // namespace quindle
