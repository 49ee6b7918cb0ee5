// The rental offer: from time to time a vehicle pops up near the avatar, and its window rents it out, lends it once or
// sells it. A rental counts down only in the park, and survives a relaunch.
#pragma once

#include "engine/tween/tween.h"
#include "foundation/base/singleton.h"
#include "game/businesses/offers/show_points.h"
#include "game/state/park_ids.h"

namespace quindle {

struct AdVehicleInfo {
    int vId = 0;   // the rented ParkVehicleId
    int time = 0;  // seconds left

    void Describe(Fields& fields) { FIELDS(vId, time); }
};

// Holds the model of the vehicle on offer.
class AdVehiclePoint : public Component {
public:
    void ChangeVehicleModel(ParkVehicleId id);
    void ClearVehicleModel();

    void Describe(Fields& fields) override { FIELDS(_vehicleModel); }
    void Validate() const override { Require(_vehicleModel, "it needs a place for the model"); }

private:
    Ref<SceneObject> _vehicleModel;
};

// Replaces whatever stands under the node by a model of that vehicle.
SceneObject* PlaceVehicleModel(SceneObject* node, ParkVehicleId id);

class AdParkPlayerVehicle : public SingletonMonoBase<AdParkPlayerVehicle> {
public:
    // The length of a rental in minutes.
    static constexpr int AD_VEHICLE_TIME = 5;

    // Before the avatar's own set-up, which asks for the rented vehicle.
    void Init();
    void EnterPark() { DelayShowTime(); }
    void ExitPark() { FadeOut(); }

    ParkVehicleId curShowVehicle() const { return _arrVehicles[_showVehidleIdx]; }
    int adVehicleLeftTime() const { return _adVehicleInfo.time; }
    ParkVehicleId adInUseVehicleId() const {
        return static_cast<ParkVehicleId>(_adVehicleInfo.time > 0 ? _adVehicleInfo.vId : 0);
    }

    // `mark` is 0 after a video and 1 after gems.
    void OnAdReward(ParkVehicleId id, int mark);
    void OnTry(ParkVehicleId id);
    void OnVehicleUnlocked(ParkVehicleId) { CheckShow(); }

    void Describe(Fields& fields) override;
    void Validate() const override;

private:
    static constexpr std::array _arrVehicles = {ParkVehicleId::MOTO, ParkVehicleId::CAR_PINK, ParkVehicleId::CAR_WHITE,
                                                ParkVehicleId::CAR_UNICORN};

    void LoadRental();
    void SaveRental() const;
    void StartRental(ParkVehicleId id, int seconds);
    void RestartRentalTicker();
    void OnRentalTick();

    void CheckShow();
    void DelayShowTime();
    void FadeIn();
    void FadeOut();

    ShowPoints _points;
    Ref<AdVehiclePoint> _vehiclePoint;

    AdVehicleInfo _adVehicleInfo;
    int _showVehidleIdx = 0;
    Tween _tlFade;
    bool _fadeIn = false;
    bool _trying = false;
    // Game time at which the offer last appeared.
    std::optional<float> _lastFadeInTime;
};

}  // namespace quindle
