// The heads-up layer of one attempt at a level. The first touch on it starts the run.
#pragma once

#include "bindings/Game/UIGamingFrame.h"
#include "game/screens/common/game_window.h"

namespace quindle {

class GamingWindow : public GameWindow<UI::Game::UIGamingFrame> {
public:
    GamingWindow();

    // Null while no run is on screen.
    static GamingWindow* inst() { return _inst; }

    void TriggerStart();
    // Opens the garage on that bus, in place of the start interface.
    void ShowBusSelectWindow(int carIdx);

private:
    void InitView() override;
    void InitControl() override;
    void OnBusSelectClick(ui::TouchEvent& touch);
    void OnBusSelectClosed();
    void OnSettingBarUnzip(bool expanded);

    static inline Ref<GamingWindow> _inst;

    bool _isStart = false;
};

}  // namespace quindle
