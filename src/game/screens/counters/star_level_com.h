// The park's star level and the way to the next. It advances as flying stars land, and catches up with the model a
// little after the last award. It hides itself when built: a layout that wants it says "visible": true.
#pragma once

#include "bindings/Game/UIStarLevelCom.h"

namespace quindle {

class UIStarLevelCom : public UI::Game::UIStarLevelCom {
public:
    static Vec2 posGlobal2FlyIn();
    // For stars that the model already has. They start around a global position, or around the stage's centre.
    static void StarFlyIn(int cntStar, Vec2 from, float rdmRadius);
    static void StarFlyIn(int cntStar, float rdmRadius);

private:
    static void OnStarLanded();

    void OnConstruct() override;
    void OnStarCntChange(int delta);
    void ShowModelValues();
    void Draw(bool animation);

    static inline Ref<UIStarLevelCom> _inst;

    int _starLevel = 1;
    int _starCnt = 0;
};

}  // namespace quindle
