/*
 * Runs the rental offer and the countdown of the rental itself. One check every two seconds
 * decides whether a vehicle pops up, and a tick each second uses up the rented time; outside idle
 * mode the countdown rests and the next offer is pushed back. Rewards and tries both go through
 * StartRental, which saves the rental, puts the avatar on the vehicle and hides the offer.
 */
#include "game/businesses/offers/ad_park_player_vehicle.h"

#include "engine/core/random.h"
#include "foundation/base/transform_extensions.h"
#include "foundation/saved/prefs_def.h"
#include "foundation/saved/prefs_json.h"
#include "foundation/time/time_manager.h"
#include "game/businesses/offers/offer_pop.h"
#include "game/park/avatar/park_player.h"
#include "game/park/avatar/park_vehicles.h"
#include "game/park/mode/gaming_center.h"
#include "game/services/analytics/analystics_util.h"
#include "game/state/bus_park_model.h"
#include "windows/window_manager.h"

namespace quindle {
namespace {

// In seconds.
constexpr float ICON_SHOW_TIME = 45;
constexpr float DELAY_SHOW_IN_IDLE = 15;
constexpr float kCheckInterval = 2;
constexpr int kRentalSeconds = AdParkPlayerVehicle::AD_VEHICLE_TIME * 60;
constexpr int kTrySeconds = 90;

constexpr int kFirstLevel = 4;

}  // namespace

REGISTER_COMPONENT(AdVehiclePoint);
REGISTER_COMPONENT(AdParkPlayerVehicle);

SceneObject* PlaceVehicleModel(SceneObject* node, ParkVehicleId id) {
    DestroyChildrens(node);
    SceneObject* model = ParkTool::GenerateVehicle(id);
    // The old model is already gone here, so an id without a model leaves the node empty. The swap
    // pad relies on the null to hide itself.
    if (!model) return nullptr;
    model->SetParent(node, false);
    ResetLocal(model);
    return model;
}

void AdVehiclePoint::ChangeVehicleModel(ParkVehicleId id) {
    PlaceVehicleModel(_vehicleModel, id);
}

void AdVehiclePoint::ClearVehicleModel() {
    DestroyChildrens(_vehicleModel);
}

void AdParkPlayerVehicle::Describe(Fields& fields) {
    SingletonMonoBase::Describe(fields);
    _points.Describe(fields);
    FIELDS(_vehiclePoint);
}

void AdParkPlayerVehicle::Validate() const {
    _points.Validate();
    Require(_vehiclePoint, "it needs a holder for the model");
}

void AdParkPlayerVehicle::Init() {
    _showVehidleIdx = Random::Index(_arrVehicles.size());
    LoadRental();
    // A rental loaded from the last session goes on from its saved seconds, so loading has to come
    // first.
    if (_adVehicleInfo.time > 0) RestartRentalTicker();
    DelayShowTime();
    TimeManager::Add(kCheckInterval, {this, &AdParkPlayerVehicle::CheckShow}, true);
    object()->SetActive(false);
}

void AdParkPlayerVehicle::LoadRental() {
    const AdVehicleInfo saved =
        PrefsJsonUtil::GetObject<AdVehicleInfo>(PrefsDef::AD_VEHICLE_INFO).value_or(AdVehicleInfo());
    // An id outside the enum's range is dropped together with its time, so it is not cast to a
    // vehicle later.
    const bool isVehicle =
        saved.vId > static_cast<int>(ParkVehicleId::NONE) && saved.vId < static_cast<int>(ParkVehicleId::MAX);
    if (isVehicle && saved.time > 0) _adVehicleInfo = saved;
}

void AdParkPlayerVehicle::SaveRental() const {
    PrefsJsonUtil::SetObject(PrefsDef::AD_VEHICLE_INFO, _adVehicleInfo);
}

void AdParkPlayerVehicle::OnAdReward(ParkVehicleId id, int mark) {
    StartRental(id, kRentalSeconds);
    AnalysticsUtil::CollectAdVehicle(static_cast<int>(id), mark);
}

void AdParkPlayerVehicle::OnTry(ParkVehicleId id) {
    StartRental(id, kTrySeconds);
    Prefs::SetInt(PrefsDef::TRY_VEHICLE, 1);
    _trying = true;
}

void AdParkPlayerVehicle::StartRental(ParkVehicleId id, int seconds) {
    _adVehicleInfo = {static_cast<int>(id), seconds};
    SaveRental();
    ParkPlayer::inst()->UpdateVehicle(id);
    RestartRentalTicker();
    FadeOut();
}

void AdParkPlayerVehicle::RestartRentalTicker() {
    const Action tick(this, &AdParkPlayerVehicle::OnRentalTick);
    // Removed before it is added, because a rental can start while another runs. Two ticks would
    // take two seconds off for each one that passes.
    TimeManager::Remove(tick, true);
    TimeManager::Add(1, tick, true);
}

void AdParkPlayerVehicle::OnRentalTick() {
    if (!GamingCenter::isIdleMode()) return;
    // The end comes one tick after the time reaches 0: at 1 this tick saves 0, and the next one
    // takes the vehicle away. The id is then 0 as well, so further ticks do nothing.
    if (_adVehicleInfo.time > 0) {
        --_adVehicleInfo.time;
        SaveRental();
    } else if (_adVehicleInfo.vId > 0) {
        _adVehicleInfo.vId = 0;
        SaveRental();
        ParkPlayer::inst()->UpdateVehicle(ParkVehicleId::NONE);
        CheckShow();
        // Reading the flag clears it, so one try opens the window at most once.
        if (std::exchange(_trying, false)) WindowManager::Open(WindowId::VEHICLE_AD);
    }
}

void AdParkPlayerVehicle::CheckShow() {
    if (!GamingCenter::isIdleMode()) return DelayShowTime();
    if (BusParkGlobal::gameLv() < kFirstLevel) return object()->SetActive(false);

    const bool ownsAll =
        std::ranges::all_of(_arrVehicles, [](ParkVehicleId id) { return BusParkModel::inst()->VehicleUnlocked(id); });
    if (ownsAll || _adVehicleInfo.time > 0) return FadeOut();

    // Half a check early, so that offers come every 45 s on average.
    if (!_lastFadeInTime || Time::Now() >= *_lastFadeInTime + ICON_SHOW_TIME - kCheckInterval / 2) {
        // Hiding first clears the shown flag and moves on to the next vehicle. Without it FadeIn
        // would return at once and the old offer would stay.
        FadeOut();
        FadeIn();
    }
}

void AdParkPlayerVehicle::DelayShowTime() {
    // Pretends that the offer was shown 30 seconds ago. At time 100 this gives 70, and CheckShow
    // lets the next offer through from 70 + 45 - 1 = 114. A later time that is already stored is
    // kept, so the call cannot bring an offer forward.
    const float asIfShownAt = Time::Now() - ICON_SHOW_TIME + DELAY_SHOW_IN_IDLE;
    _lastFadeInTime = std::max(_lastFadeInTime.value_or(asIfShownAt), asIfShownAt);
}

void AdParkPlayerVehicle::FadeIn() {
    if (std::exchange(_fadeIn, true)) return;
    _lastFadeInTime = Time::Now();
    SceneObject* holder = _vehiclePoint->object();
    holder->SetPosition(_points.At(_points.Nearest())->Position());
    object()->SetActive(true);
    _vehiclePoint->ChangeVehicleModel(curShowVehicle());
    _tlFade.Kill();
    _tlFade = PopUpOffer(holder);
}

void AdParkPlayerVehicle::FadeOut() {
    object()->SetActive(false);
    _tlFade.Kill();
    _vehiclePoint->ClearVehicleModel();
    // The index moves only if an offer was really out, so repeated calls while hidden skip no
    // vehicle. After the last of the four, index 3, it returns to 0.
    if (std::exchange(_fadeIn, false)) _showVehidleIdx = (_showVehidleIdx + 1) % static_cast<int>(_arrVehicles.size());
}

}  // namespace quindle
