// The fire's two windows: the choice between truck and helicopter, and the fight with its reward.
#pragma once

#include "bindings/Game/UIFireAskFrame.h"
#include "bindings/Game/UIFireFightFrame.h"
#include "foundation/base/big_int.h"
#include "game/screens/common/game_window.h"

namespace quindle {

class FireAskWindow : public GameWindow<UI::Game::UIFireAskFrame> {
public:
    FireAskWindow();

private:
    void InitView() override;
    void InitControl() override;
    void Fight(bool fromAd);

    static inline int _lastAskedRidesId = 0;
};

// The player is at the truck for as long as it lives.
class FireFightWindow : public GameWindow<UI::Game::UIFireFightFrame> {
public:
    static FireFightWindow* inst() { return _inst; }

    // With `fromAd` the helicopter has been paid for.
    explicit FireFightWindow(bool fromAd);
    void Dispose() override;

private:
    enum class Page { Fighting, Reward, Helicopter };

    void InitView() override;
    void InitControl() override;
    void OnUpdate() override;

    void ShowPage(Page page) { skin()->ctrlState->SetPage(static_cast<int>(page)); }
    void CheckGesture();
    void CallHelicopter();
    void OnFireOut();
    void OnUseGemClick();
    void OnNoThanksClick();
    void CloseAndPay(const BigInt& money);

    static inline Ref<FireFightWindow> _inst;

    bool _fromAd;
    bool _hasCalledHelicopter = false;
    double _openTime = 0;
    BigInt _reward;
    int _gestureSeconds = 0;
};

}  // namespace quindle
