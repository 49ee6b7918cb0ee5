// The short countdown on the park's screen that announces an idle interstitial and then shows it.
#pragma once

#include "bindings/Game/UIADTickerCom.h"
#include "engine/tween/tween.h"

namespace quindle {

class UIADTickerCom : public UI::Game::UIADTickerCom {
public:
    static constexpr int TIP_TIME_BEFORE_PLAY = 5;

    // Null while the park's screen is not up.
    static UIADTickerCom* inst() { return _inst; }
    void NetworkAvaiable(bool available) { ctrlStyle->SetPage(available ? 0 : 1); }

    // Set while the player works in a store.
    bool puse = false;

private:
    void OnConstruct() override;
    void OnTick();
    void SetCounting(bool counting);
    bool isCounting() const { return ctrlState->page() == 1; }

    static inline Ref<UIADTickerCom> _inst;

    int _tick2Play = 0;
    Tween _tlCountDown;
};

}  // namespace quindle
