// The controls on the park's screen: the two buttons that point the way.
#pragma once

#include "bindings/Game/UIIdleCompassCom.h"
#include "bindings/Game/UIIdleFireIconCom.h"

namespace quindle {

struct RidesInst;

// Points at where the player is needed most. It comes with the second ride.
class UIIdleCompassCom : public UI::Game::UIIdleCompassCom {
    void OnConstruct() override;
    void OnRidesUnlocked(RidesInst& record);
    void PointTheWay();
};

// Points at the fire, and shows only while there is one.
class UIIdleFireIconCom : public UI::Game::UIIdleFireIconCom {
    void OnConstruct() override;
    void OnUpdate() override { Refresh(); }
    void Refresh();
};

}  // namespace quindle
