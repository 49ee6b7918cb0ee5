// The two windows that end a level.
#pragma once

#include "bindings/Game/UIFailFrame.h"
#include "bindings/Game/UISettleFrame.h"
#include "game/screens/common/game_window.h"

namespace quindle {

// A won level: it pays the island stars, offers to double them and offers the next bus, and leads on to the park or
// to the next level.
class SettleWindow : public GameWindow<UI::Game::UISettleFrame> {
public:
    SettleWindow() { UseFullScreenCover(); }

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void ShowOffers();
    void Celebrate();

    void TakeStars();
    void TakeStarsToPark();
    void TakeDoubleStars();
    void DoubleForGems();
    void TakeBus();
    void BusForGems();
    void NextLevel();

    int _level = 0;
    // -1 when the level offers none.
    int _unlockCarIdx = -1;
    // Island stars.
    int _awardMoney = 0;
};

class FailWindow : public GameWindow<UI::Game::UIFailFrame> {
public:
    FailWindow() { UseFullScreenCover(); }

private:
    void InitControl() override;
    void TryAgain();
};

}  // namespace quindle
