// A label that sums up money while it keeps coming in, and fades away a second after the last of it.
#pragma once

#include "bindings/Game/UIIncomeNumHUD.h"

namespace quindle {

class UIIncomeNumHUD : public UI::Game::UIIncomeNumHUD {
public:
    // The last one built, or null.
    static UIIncomeNumHUD* inst() { return _inst; }

    void AppendMoney(int amount);
    // Stands over that point of the world.
    void SyncPos(Vec3 worldPos);

private:
    void OnConstruct() override { _inst = this; }
    void FadeOut();

    static inline Ref<UIIncomeNumHUD> _inst;

    int _curMoney = 0;
    bool _isActive = false;
};

}  // namespace quindle
