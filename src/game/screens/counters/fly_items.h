// The icons that fly across the screen when money, gems or park stars are earned. Each lives for one flight, between
// two global positions.
#pragma once

#include "bindings/Game/UIGemItem.h"
#include "bindings/Game/UIMoneyItem.h"
#include "bindings/Game/UIStarItemCom.h"

namespace quindle {

// It is worth 1 money when it lands.
class UIMoneyItem : public UI::Game::UIMoneyItem {
public:
    static void FlyMoney2(Vec2 from, Vec2 to);
};

class UIGemItem : public UI::Game::UIGemItem {
public:
    static void FlyMoney2(Vec2 from, Vec2 to);
};

class UIStarItemCom : public UI::Game::UIStarItemCom {
public:
    static void FlyStar2(Vec2 from, Vec2 to, Action onLanded);
};

// Where flights end: at a counter's fly-in point or, without a counter, towards the camera's top left corner.
Vec2 FlyInTarget(const ui::Node* point);
// In global coordinates.
Vec2 StageCenter();

}  // namespace quindle
