/*
 * The player's car runs along a route: each frame it settles a speed and passes it to its
 * PathVoyager, whose position updates turn the wheel. After the movement the new distance goes to
 * the traffic, the progress display and the camera probe. Hits on obstacles either brake the car
 * or crash it, which freezes the traffic until a timer asks for a rebirth. RoadEntrance puts a car
 * without a route onto its own, and the end of the route unloads the bus.
 */
#include "game/bus_run/road_car/express_car.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "foundation/base/msg_type.h"
#include "foundation/sound/sound_cache.h"
#include "game/bus_run/bus/bus.h"
#include "game/bus_run/emoji/emoji_player.h"
#include "game/bus_run/flight/airplane_cam_probe.h"
#include "game/bus_run/flow/bus_game_manager.h"
#include "game/bus_run/flow/express_global.h"
#include "game/bus_run/routes/path_voyager.h"
#include "game/bus_run/traffic/enemy.h"
#include "game/bus_run/traffic/vehicle_base.h"
#include "game/park/mode/gaming_center.h"
#include "toolkit/timers.h"

namespace quindle {
namespace {

constexpr float kSmokeDelay = 0.5f;
constexpr float kMinTurnDirection = 0.05f;

}  // namespace

REGISTER_COMPONENT(TurnWheel);
REGISTER_COMPONENT(ExpressCar);
REGISTER_COMPONENT(RoadEntrance);

// A very short direction gives no usable angle, so the wheel keeps its last one. The offset widens
// the turn to either side: with an _offsetAngle of 10, a yaw of 30 becomes 40 and -30 becomes -40.
void TurnWheel::Turning(Vec3 direction) {
    if (Length(direction) < kMinTurnDirection) return;
    const float yaw = std::atan2(direction.x, direction.z) * kRadToDeg;
    object()->SetRotation(AngleAxis(yaw > 0 ? yaw + _offsetAngle : yaw - _offsetAngle, kUp));
    // Added last, because SetRotation replaces the whole rotation and would wipe it out.
    object()->SetLocalEuler(object()->LocalEuler() + _offsetTurn);
}

void ExpressCar::Describe(Fields& fields) {
    SingletonMonoBase::Describe(fields);
    FIELDS(_tlEmoji, _voyager, _desiredSpeed, _extraSpeedMulti, _acceleration, _curSpeed);
    FIELDS(_arrObjVictim, _wheelTurning, _arrObjSmorks, _autoMode, isInvincible);
}

void ExpressCar::Validate() const {
    Require(_tlEmoji && (_voyager || object()->Get<PathVoyager>()), "a car needs an emoji point and a voyager");
    for (SceneObject* part : _arrObjVictim) Require(part->Get<IVictim>(), "a victim part must react to a crash");
}

void ExpressCar::OnWake() {
    SingletonMonoBase::OnWake();
    // A voyager set in the scene wins over one on the car itself. Validate makes sure that one of
    // the two exists.
    if (!_voyager) _voyager = object()->Get<PathVoyager>();
}

void ExpressCar::OnStart() {
    // The car starts from rest whatever speed was set before, so a speed given to AutoPilot
    // earlier than this is lost.
    _voyager->speed = _curSpeed = 0;
    _voyager->OnPosUpdate.Add(this, &ExpressCar::OnCarPosUpdate);
    _voyager->OnQuindleEnd = {this, &ExpressCar::OnQuindleEnd};
    // The parts are looked up once here; OnCarCrash then calls them without a null check, relying
    // on Validate.
    for (SceneObject* part : _arrObjVictim) _arrVictims.emplace_back(part->Get<IVictim>());
    ui::Timers::inst()->Add(kSmokeDelay, 1, {this, &ExpressCar::OnDelayUseSmork});
}

void ExpressCar::OnFrame() {
    if (!_autoMode) HandleDrive();
    // Runs in both modes: it passes on the speed that HandleDrive has just worked out, or the one
    // that AutoPilot left.
    AutoDrive();
}

void ExpressCar::OnAfterMovement() {
    VehicleBase::MoveChecking(_voyager->distance());
    BusGameManager::ShowProgress(Clamp01(_voyager->ratio()));
    // The cameras know the player's vehicle only through the probe.
    if (AirplaneCamProbe* probe = AirplaneCamProbe::inst()) {
        probe->ApplyProbe(object());
        probe->SyncAirplaneInfo(object(), InverseLerp(0, _desiredSpeed, _curSpeed));
    }
}

void ExpressCar::OnDestroy() {
    // Its recovery, which would have let the traffic go, ends with it.
    if (_isCrashed) VehicleBase::freeze = false;
    SingletonMonoBase::OnDestroy();
}

void ExpressCar::EnterRoad(PathRoute* route) {
    _voyager->InitRoute(route);
}

void ExpressCar::Teleport(float distance) {
    _voyager->Teleport(distance);
}

void ExpressCar::AutoPilot(float speed) {
    _autoMode = true;
    _curSpeed = speed;
}

void ExpressCar::AutoDrive() {
    _voyager->speed = _curSpeed;
}

// Speeds up while the screen is touched and slows down at the same rate when it is not. With a
// _desiredSpeed of 10 and an _extraSpeedMulti of 0.2 the limit is 12. Before the start, or while
// GamingCenter does not leave the player free in the bus, the speed drops to 0 at once.
void ExpressCar::HandleDrive() {
    const float change = _acceleration * Time::Delta();
    if (!BusGameManager::isStart() || !GamingCenter::isFreeInBus()) {
        _curSpeed = 0;
    } else if (Input::isTouching()) {
        _curSpeed = std::min(_curSpeed + change, _desiredSpeed * (_extraSpeedMulti + 1));
    } else {
        _curSpeed = std::max(_curSpeed - change, 0.0f);
    }
}

void ExpressCar::UseSmorking(bool on) {
    for (SceneObject* smoke : _arrObjSmorks) smoke->SetActive(on);
}

void ExpressCar::OnCarPosUpdate() {
    if (_wheelTurning) _wheelTurning->Turning(_voyager->facing());
}

void ExpressCar::OnQuindleEnd() {
    // The end counts once, so repeated calls neither unload again nor send the message twice.
    if (std::exchange(_isQuindle, true)) return;
    if (Bus* bus = Bus::inst()) {
        // The route ends at the gate, so that is where the passengers walk.
        const SceneObject* finish = Scene::FindWithTag(ZenkTags::Finish);
        // Set before UnloadAll, so that the passengers have their goal when they get off. Without
        // a finish object they head for the car's own position.
        bus->posEnding = finish ? finish->children().at(0)->Position() : Position();
        bus->UnloadAll();
    }
    // Sent even when there is no bus, so that the level can still finish.
    MsgType::BUS_QUINDLE_FINISH();
}

// An EnemyCar crashes the car and an Enemy merely brakes it; other objects are ignored. An
// invincible car still records the contact, and the obstacle still gets its OnHit.
void ExpressCar::EnemyHit(Collider& other) {
    // The flying wreckage does not crash again.
    if (_isCrashed) return;
    SceneObject& obstacle = *other.object();
    if (obstacle.HasTag(ZenkTags::EnemyCar)) {
        // Recorded before OnCarCrash, because victims such as PuppetCar read the crash direction
        // from ExpressGlobal as soon as they are called.
        ExpressGlobal::RecordCrash(other.NearestInBounds(Position()), Position(), obstacle.Position());
        if (!isInvincible) OnCarCrash();
    } else if (obstacle.HasTag(ZenkTags::Enemy)) {
        ExpressGlobal::RecordCrash(Position(), Position(), obstacle.Position());
        OnCarHit();
    } else {
        return;
    }
    if (auto* enemy = obstacle.Get<IEnemy>()) enemy->OnHit(Vec3(0));
}

void ExpressCar::OnCarHit() {
    Brake();
    if (Bus* bus = Bus::inst()) bus->OnHitEnemy();
    SoundCache::PlayOneShot(SoundCache::carHit, 1);
}

// The flag goes up first, so that contacts made by the wreck are ignored from here on.
void ExpressCar::OnCarCrash() {
    _isCrashed = true;
    Brake();
    // HandleDrive still runs after a crash and a touch can raise the speed again, so the voyager
    // is paused as well.
    _voyager->pause = true;
    for (IVictim* victim : _arrVictims) victim->OnCrashed();
    VehicleBase::freeze = true;
    ui::Timers::inst()->Add(ExpressGlobal::TIME_RECOVER, 1, {this, &ExpressCar::RecoverFromCrash});
    if (EmojiPlayer* emojis = EmojiPlayer::inst()) emojis->PlaySad(nullptr, _tlEmoji->Position());
    SoundCache::PlayOneShot(SoundCache::carExplode, 1);
}

// The traffic is let go even if there is no game manager to bring the player back.
void ExpressCar::RecoverFromCrash() {
    VehicleBase::freeze = false;
    if (BusGameManager* flow = BusGameManager::inst()) flow->RebirthPlayer();
}

void RoadEntrance::Validate() const {
    Require(object()->Get<PathRoute>(), "it belongs on a route");
}

// Looks every frame until there is a car without a route, since the car may appear later than the
// road. Once EnterRoad has given it one, the check above ends the work.
void RoadEntrance::OnFrame() {
    ExpressCar* car = ExpressCar::inst();
    if (!car || car->voyager().route()) return;
    car->EnterRoad(object()->Get<PathRoute>());
    // The nearest distance is measured along the car's current route, so EnterRoad has to come
    // first. The car then joins the road beside where it stands, not at its beginning.
    car->Teleport(car->voyager().VirtualDistanceClosest(car->Position()));
}

}  // namespace quindle
