// The garage: browse the buses, take an owned one, or unlock one for a video or gems.
#pragma once

#include "bindings/Game/UICarSelectFrame.h"
#include "foundation/base/delegate_def.h"
#include "game/screens/common/game_window.h"

namespace quindle {

class CarSelectWindow : public GameWindow<UI::Game::UICarSelectFrame> {
public:
    // A negative index means the bus in use.
    explicit CarSelectWindow(int carIdx);
    void Close() override;

    calleeVoid onWindowClose;

private:
    void InitView() override;
    void InitControl() override;
    void ShowBus(int idx);
    void ShowState();
    void Use();
    void UnlockForGems();
    void Unlock();

    int _idxCur;
};

}  // namespace quindle
