// The rental offer: a vehicle that pops up near the avatar, and the rental that its window sells.
#pragma once

#include "foundation/base/singleton.h"
#include "game/state/park_ids.h"

namespace quindle {

// TODO: the offer in the park and the saved rental.
class AdParkPlayerVehicle : public SingletonMonoBase<AdParkPlayerVehicle> {
public:
    // In minutes.
    static constexpr int AD_VEHICLE_TIME = 5;

    ParkVehicleId curShowVehicle() const { return ParkVehicleId::MOTO; }
    int adVehicleLeftTime() const { return 0; }
    // `mark` is 0 after a video and 1 after gems.
    void OnAdReward(ParkVehicleId /*id*/, int /*mark*/) {}
    void OnTry(ParkVehicleId /*id*/) {}
    void OnVehicleUnlocked(ParkVehicleId /*id*/) {}
};

}  // namespace quindle
