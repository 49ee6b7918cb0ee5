// The places along a level where passengers get on, and where they can be let off.
#pragma once

#include <vector>

#include "foundation/scene_tools/zenk_tagger.h"

namespace quindle {

class PassengerMover;
class RectSlotArea;

// Its object carries the trigger that the bus's door and rear meet.
class BusStation : public ZenkTagger {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnStart() override { InitPassengers(); }

    // The bus is here: a wreck now comes back to this station, and everybody runs for the door.
    void CatchBus();
    // Those still running give up.
    void BusGone();

    int cntPassengers = 0;
    int idxInLevel = 0;

private:
    void InitPassengers();

    std::vector<Ref<PassengerMover>> _lstPassengers;
    Ref<RectSlotArea> _sitArea;
    Ref<SceneObject> _objBroke;
    Ref<SceneObject> _goEnterPos;
};

class BusStop : public ZenkTagger {
public:
    void Describe(Fields& fields) override;

    void UnloadPassenger();
    // A stop shows no reaction to how many were delivered.
    void PlayWin() {}
    void PlayFail() {}
    void PlayNormal() {}

private:
    int _cntRequire = 0;
};

}  // namespace quindle
