// Bundles of money along a level. They burst when the player drives through, for show: nothing is counted.
#pragma once

#include "game/bus_run/traffic/loop_vehicles.h"

namespace quindle {

class ParkourMoneyItem : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_moneys, _vibrate); }
    void Validate() const override { Require(_moneys, "it needs money to show"); }
    void OnTriggerEnter(Collider& other) override;

    Delegate<void()> onPlayerEnter;

private:
    Ref<SceneObject> _moneys;
    // A big bundle, with a bigger burst.
    bool _vibrate = false;
};

// Carries a bundle round a lane until it is collected.
class ParkourLoopMoneyItem : public LoopVehicle {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    Ref<ParkourMoneyItem> _moneyItem;
};

}  // namespace quindle
