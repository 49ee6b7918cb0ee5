// The counters of money, island stars, tourists and likes. Each follows its model for as long as it lives.
#pragma once

#include "bindings/Game/UIDollarCom.h"
#include "bindings/Game/UILikeCom.h"
#include "bindings/Game/UIStarCom.h"
#include "bindings/Game/UITouristNumCom.h"
#include "engine/tween/tween.h"
#include "foundation/base/big_int.h"
#include "game/screens/counters/live_counters.h"

namespace quindle {

class UIDollarCom : public UI::Game::UIDollarCom {
public:
    static Vec2 posGlobal2FlyIn() { return lstDiamondCom.FlyInPosition(); }

private:
    void OnConstruct() override;
    void Refresh();

    static inline LiveCounters<UIDollarCom> lstDiamondCom;

    BigInt _curCoin;
};

// Island stars.
class UIStarCom : public UI::Game::UIStarCom {
public:
    static Vec2 posGlobal2FlyIn() { return _lstStarCom.FlyInPosition(); }

private:
    void OnConstruct() override;
    void Refresh();

    static inline LiveCounters<UIStarCom> _lstStarCom;

    int _curStar = 0;
};

class UITouristNumCom : public UI::Game::UITouristNumCom {
    void OnConstruct() override;
    void Refresh();
};

// The likes of a bus run.
class UILikeCom : public UI::Game::UILikeCom {
public:
    // The last one built, or null.
    static UILikeCom* inst() { return _inst; }
    Vec2 posInGlobal() const { return posFlyIn->globalPosition(); }

private:
    void OnConstruct() override;
    void CountUp();

    static inline Ref<UILikeCom> _inst;

    int _count = 0;
    int _tweenValue = 0;
    Tween _tlLike;
};

}  // namespace quindle
