// The gem counter, which counts up to each new amount and opens the shop. It hides itself when built: a layout that
// wants it says "visible": true.
#pragma once

#include "bindings/Game/UIGemCom.h"
#include "engine/tween/tween.h"
#include "game/screens/counters/live_counters.h"

namespace quindle {

class UIGemCom : public UI::Game::UIGemCom {
public:
    static Vec2 posGlobal2FlyIn() { return _lstGemCom.FlyInPosition(); }
    // Call it just before the gems are credited: the count then waits for them to land.
    static void GemFlyIn(int cntGem);

    // Where the next flight starts, in global coordinates; afterwards the stage's centre again.
    static inline Vec2 posLastGemBuy{0};

private:
    void OnConstruct() override;
    void OnPlaced() override;
    void CountUp();
    void ShowModelValue();
    void Show(int gems);

    static inline LiveCounters<UIGemCom> _lstGemCom;
    static inline float _delay2PlayValueChange = 0;

    int _curGem = 0;
    int _twValue = 0;
    Tween _twGem;
};

}  // namespace quindle
