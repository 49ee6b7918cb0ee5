// Unlocks a bus for a video or, to a player without ads, for gems. No window places it at present.
#pragma once

#include "bindings/Game/UIBtnGetSkin.h"

namespace quindle {

class UIBtnGetSkin : public UI::Game::UIBtnGetSkin {
public:
    void InitBus(int idxBus) { _idxBus4Unlock = idxBus; }

    // Raised with true once the bus is unlocked.
    Delegate<void(bool)> OnSkinVideoClose;

private:
    void OnConstruct() override;
    void UpdateState();
    void OnGetClick();
    void OnVideoClose(bool isRwd);
    void OnCarReward();

    int _idxBus4Unlock = 0;
};

}  // namespace quindle
