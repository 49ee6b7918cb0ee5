/*
 * Lights a fire at an open ride and carries it through to its end. ActiveProbe takes a scene from
 * the hub, makes it `_curProbe` and starts its flames; entering, leaving and calling the
 * helicopter then act on that scene and do nothing without one. The scene keeps averaging its
 * flames' ratios, and when they reach 0 it ends the ride's emergency and sends
 * FIRE_FIGHT_FINISHED, whether water or the helicopter put them out. The truck, its joystick, the
 * floor and the helicopter belong to the hub and are moved to whichever scene is fought.
 */
#include "game/businesses/fire/fire_scene.h"

#include "engine/render/virtual_camera.h"
#include "foundation/base/msg_type.h"
#include "foundation/base/transform_extensions.h"
#include "foundation/sound/sound_cache.h"
#include "game/businesses/fire/fire_event_manager.h"
#include "game/businesses/fire/park_fire_probe.h"
#include "game/park/mode/gaming_center.h"
#include "game/park/rides/rides.h"
#include "game/park/rides/rides_manager.h"
#include "game/services/analytics/analystics_util.h"
#include "game/state/bus_park_model.h"

namespace quindle {

REGISTER_COMPONENT(FireSceneProbe);
REGISTER_COMPONENT(FireEventHub);
REGISTER_COMPONENT(FireHelicopter);

void FireSceneProbe::Describe(Fields& fields) {
    FIELDS(_ridesId, _truckCamera, _posTruck, _posEnter, _arrFlames, _arrHelicopterPath);
}

void FireSceneProbe::Validate() const {
    // StartMission reads exactly these three points. With no flames the ratio would be 0 from the
    // start and the fire would count as out at once.
    Require(_truckCamera && _posTruck && _posEnter && !_arrFlames.empty() && _arrHelicopterPath.size() == 3,
            "it needs a camera, a place for the truck, an entrance, flames and three points for the helicopter");
}

bool FireSceneProbe::ActiveProbe(int cntFireComplete) {
    FireSceneProbe* chosen = FireEventHub::inst() ? FireEventHub::inst()->RdmProbe4Fire(cntFireComplete) : nullptr;
    if (!chosen) return false;
    // The chosen scene may be the current one again, so hiding has to come before lighting.
    // `_curProbe` must be set before Init4FireUp, whose report reads the ride's id from it.
    DisableCurProbe();
    _curProbe = chosen;
    chosen->Init4FireUp();
    return true;
}

void FireSceneProbe::DisableCurProbe() {
    if (_curProbe) _curProbe->object()->SetActive(false);
}

void FireSceneProbe::Init4FireUp() {
    _isCompleted = false;
    object()->SetActive(true);
    SetEmergency(true);
    for (ParkFireProbe* flame : _arrFlames) {
        flame->object()->SetActive(true);
        flame->InitFlame();
    }
    MsgType::PARK_FIRE_START();
    Report(FireMark::Lit);
}

void FireSceneProbe::SetEmergency(bool emergency) const {
    if (Rides* ride = RidesManager::inst()->GetRides(_ridesId)) ride->EnterEmergency(emergency);
}

void FireSceneProbe::Report(FireMark mark, float seconds) {
    AnalysticsUtil::CollectParkFire(static_cast<int>(mark), CurFireRidesId(), seconds);
}

void FireSceneProbe::OnAfterMovement() {
    _fireRatio = 0;
    // Each flame has an equal share whatever its size: ratios of 1, 0.5, 0 and 0 give 0.375.
    for (const ParkFireProbe* flame : _arrFlames) _fireRatio += flame->ratio() / _arrFlames.size();
    // The exchange is reached only when the ratio is 0, so what follows runs once for each
    // lighting. Comparing with 0 is exact because Oblivion stores a plain 0, while a burning flame
    // stays above it.
    if (_fireRatio > 0 || std::exchange(_isCompleted, true)) return;
    SetEmergency(false);
    MsgType::FIRE_FIGHT_FINISHED();
}

void FireSceneProbe::EnterScene() {
    if (!_curProbe) return;
    CineMaster::inst()->Change(CineCameraId::FIRE_TRUCK, _curProbe->_truckCamera);
    FireEventHub::inst()->EnterFireFight(_curProbe->_posTruck);
    GamingCenter::inst()->UpdateStoreState(true);
}

void FireSceneProbe::ExitScene() {
    if (!_curProbe) return;
    GamingCenter::inst()->UpdateStoreState(false);
    FireEventHub::inst()->ExitFireFight();
    CineMaster::inst()->Change(CineCameraId::IDLE);
    // A fire that still burns is left burning and can be entered again.
    if (_curProbe->_isCompleted) FireEventManager::inst()->FireFightComplete();
}

void FireSceneProbe::CallHelicopter() {
    if (!_curProbe) return;
    FireEventHub::inst()->ActiveHalicopter();
    FireHelicopter::inst()->StartMission(_curProbe->_arrHelicopterPath);
    SoundCache::PlayOneShot(SoundCache::helicopter);
}

void FireSceneProbe::ClearAllFires() {
    if (!_curProbe) return;
    for (ParkFireProbe* flame : _curProbe->_arrFlames) flame->Oblivion();
}

void FireEventHub::Describe(Fields& fields) {
    FIELDS(_arrProbes, _tfTruck, _objJoystick, _objFloor, _tfHelicopter);
    SingletonMonoBase::Describe(fields);
}

void FireEventHub::Validate() const {
    Require(_tfTruck && _objJoystick && _objFloor && _tfHelicopter && _tfHelicopter->Get<FireHelicopter>(),
            "it needs the truck, its joystick, the floor and the helicopter");
}

FireSceneProbe* FireEventHub::RdmProbe4Fire(int count) const {
    std::vector<FireSceneProbe*> open;
    for (FireSceneProbe* probe : _arrProbes) {
        if (BusParkModel::inst()->HasRidesUnlocked(probe->ridesId())) open.push_back(probe);
    }
    // With three open rides a count of 4 gives 4 % 3 = 1, the second of them. A negative count is
    // raised to 0 first, as it would turn into a huge unsigned number in the remainder.
    return open.empty() ? nullptr : open[std::max(count, 0) % open.size()];
}

void FireEventHub::EnterFireFight(const SceneObject* truckPoint) {
    SyncGlobalPosAndFacing(_tfTruck, truckPoint);
    ShowTruck(true);
}

void FireEventHub::ExitFireFight() {
    ShowTruck(false);
    // This hides the helicopter but does not stop its flight, so the flames can still go out after
    // the fight was left.
    _tfHelicopter->SetActive(false);
}

void FireEventHub::ActiveHalicopter() {
    _tfHelicopter->SetActive(true);
}

void FireEventHub::ShowTruck(bool show) {
    for (SceneObject* prop : {_tfTruck, _objJoystick, _objFloor}) prop->SetActive(show);
}

void FireHelicopter::Describe(Fields& fields) {
    FIELDS(_durFly);
    SingletonMonoBase::Describe(fields);
}

void FireHelicopter::StartMission(const std::vector<Ref<SceneObject>>& path) {
    // Ends an earlier flight, so that its EndMission can't cut this one short. With the default 1,
    // 2 and 1 seconds the flames go out 4 seconds after the start.
    _tlFly.Kill();
    SyncGlobalPosAndFacing(object(), path.at(0));
    _tlFly = Tweens::Sequence(this)
                 .Append(Tweens::Move(object(), path.at(1)->Position(), _durFly.x).SetEase(Ease::InQuad))
                 .AppendInterval(_durFly.y)
                 .Append(Tweens::Move(object(), path.at(2)->Position(), _durFly.z).SetEase(Ease::OutQuad))
                 .OnComplete({this, &FireHelicopter::EndMission});
}

void FireHelicopter::EndMission() {
    object()->SetActive(false);
    FireSceneProbe::ClearAllFires();
}

}  // namespace quindle
