/*
 * Moves the player's figure through the park and looks after its vehicle, pay object and money
 * stack. Each frame it either walks where the stick points or stands, and while it stands it may
 * be drawn to a target and its vehicle put away. OnAfterMovement then passes the measured speed to
 * the animator and the vehicle. Lock bits decide whether the joystick is shown, and the vehicle
 * goes through SHOWED, HIDING and HIDED, which the methods that show and hide it test before they
 * act.
 */
#include "game/park/avatar/park_player.h"
#include "game/businesses/island/tropical_island_manager.h"
#include "game/businesses/offers/ad_park_player_vehicle.h"

#include "engine/animation/animator.h"
#include "engine/input/joystick.h"
#include "engine/physics/character_controller.h"
#include "foundation/base/number_extensions.h"
#include "foundation/base/transform_extensions.h"
#include "game/park/avatar/park_vehicles.h"
#include "game/park/mode/gaming_center.h"
#include "game/park/money/money_stacks.h"
#include "game/park/rides/conductors.h"
#include "game/services/ads/ad_labor.h"
#include "game/state/bus_park_model.h"
#include "toolkit/timers.h"

namespace quindle {
namespace {

constexpr float kIdleSecondsBeforeAd = 20;
constexpr float kVehicleScaleSeconds = 0.33f;
constexpr float kVehicleReturnDelay = 0.3f;

}  // namespace

REGISTER_COMPONENT(ParkPlayer);

void ParkPlayer::Describe(Fields& fields) {
    DescribeLegs(fields);
    FIELDS(_objCFO, _delayUseCFO, _objConductor, _moneyStack, _vehicleNode, _markBreakedStick, _curVehicle);
    SingletonMonoBase::Describe(fields);
}

void ParkPlayer::Validate() const {
    ValidateLegs(*object());
    Require(_objCFO && _moneyStack && _vehicleNode, "it needs a pay object, a money stack and a vehicle node");
}

void ParkPlayer::Init() {
    _moneyStack->Init();
    InitLegs(*object());
    UpdateVehicle(StartingVehicle());
}

bool ParkPlayer::IsJoystickLocked(BreakJoyStickType type) const {
    return BitUtil::GetBit(_markBreakedStick, static_cast<int>(type)) != 0;
}

// Each reason has its own bit, so several locks can hold at once. With bits 0 and 2 set the mask
// is 5; clearing bit 0 leaves 4, and the joystick stays hidden until that one goes too.
void ParkPlayer::SetLock(BreakJoyStickType type, bool locked) {
    _markBreakedStick = BitUtil::SetBit(_markBreakedStick, static_cast<int>(type), locked);
    UpdateJoystick();
}

void ParkPlayer::UpdateJoystick() {
    _objJoystick->SetActive(_markBreakedStick == 0);
    // A stick that is held when the lock comes must not go on steering.
    if (_markBreakedStick != 0) _stick->Release();
}

void ParkPlayer::LogJoystickState() const {
    Log::Info("Joystick state is {}", _markBreakedStick);
}

void ParkPlayer::WorkingInPark() {
    CineMaster::inst()->Change(CineCameraId::IDLE);
    UnlockJoystick(BreakJoyStickType::DUTY);
}

void ParkPlayer::OnDuty() {
    object()->SetActive(true);
    // The figure may have been moved while it was inactive; starting afresh keeps that gap out of
    // the next speed.
    _posLastFrame = Position();
    _moneyStack->ResetPos();
    // A vehicle in the HIDED state has let its rider go, and ShowVehicleAgain will seat the rider
    // when it returns.
    if (_vehicleObj && _vehicleState != VehicleState::HIDED) _vehicleObj->OnRide(_anmChar->object());
    CineMaster::inst()->Change(CineCameraId::IDLE);
}

void ParkPlayer::Teleport(const SceneObject* place) {
    PlaceBody(*object(), *place);
    _moneyStack->ResetPos();
}

void ParkPlayer::FollowTarget(SceneObject* target, float speed) {
    _tlAlign2 = target;
    _speedAlign = speed;
}

void ParkPlayer::StopFollow(const SceneObject* target) {
    // Null ends any following. A target other than the current one changes nothing, so a late call
    // for an old target cannot cancel a newer one.
    if (!target || target == _tlAlign2) _tlAlign2 = nullptr;
}

void ParkPlayer::OnFrame() {
    OnMoving();
    _moneyStack->Align();
}

void ParkPlayer::OnMoving() {
    if (const Vec3 direction = FetchMovingDirection(); direction == Vec3(0)) {
        Stand();
    } else {
        Walk(direction);
    }
    ShowVehicleAgain();
    // Runs after Stand or Walk, because it reads the _curSpeed that they have just set.
    ProcessShowItstAD();
}

void ParkPlayer::Stand() {
    if (_tlAlign2) {
        // A share of the way that is left: speed 5 and a frame of 0.02 seconds give 0.1, so the
        // figure slows down as it gets near. The clamp keeps a long frame from overshooting.
        const float pull = Clamp01(_speedAlign * Time::Delta());
        object()->SetPose(Lerp(Position(), _tlAlign2->Position(), pull),
                          Slerp(object()->Rotation(), _tlAlign2->Rotation(), pull));
    }
    HideVehicleAtPost();
    _curSpeed = 0;
    // The flag is already true on later frames of the same stop, so the timer starts once. HideCFO
    // clears it when the player walks off.
    if (!std::exchange(_delayingShowCFO, true)) ui::Timers::inst()->Add(_delayUseCFO, 1, {this, &ParkPlayer::ShowCFO});
}

void ParkPlayer::Walk(Vec3 direction) {
    HideCFO();
    _curSpeed = _desireSpeed * _speedMulti;
    object()->LookAlong(direction);
    const Vec3 step = direction * (_curSpeed * Time::Delta());
    const TropicalIslandManager* island = TropicalIslandManager::inst();
    // Tests the point where the step would end. On locked ground the figure still turns but stays
    // put, and the measured speed falls to 0 although _curSpeed does not.
    if (!island || !island->IsPosLocked(Position() + step)) _controller->Move(step);
}

void ParkPlayer::ShowCFO() {
    _objCFO->SetActive(true);
}

void ParkPlayer::HideCFO() {
    // A timer left pending would show the pay object while the player is already walking.
    if (std::exchange(_delayingShowCFO, false)) ui::Timers::inst()->Remove({this, &ParkPlayer::ShowCFO});
    _objCFO->SetActive(false);
}

// A _lastStopMoveTime of 0 means that no wait is running. The first frame at rest notes the time,
// and walking or leaving idle mode clears it, so the call needs more than 20 unbroken seconds of
// standing.
void ParkPlayer::ProcessShowItstAD() {
    if (!GamingCenter::isIdleMode() || _curSpeed != 0) {
        _lastStopMoveTime = 0;
    } else if (_lastStopMoveTime == 0) {
        _lastStopMoveTime = Time::Now();
    } else if (Time::Now() - _lastStopMoveTime > kIdleSecondsBeforeAd) {
        AdLabor::ShowKeyPointItst();
    }
}

void ParkPlayer::OnAfterMovement() {
    const float speed = MeasureSpeed(*object());
    // Stores the new speed and compares it with the old. At rest both are exactly 0, so a standing
    // player sends no updates.
    if (std::exchange(_walkSpeed, speed) == speed) return;
    _anmChar->SetFloat("speed", speed);
    if (_vehicleObj) _vehicleObj->UpdateSpeed(speed);
}

ParkVehicleId ParkPlayer::StartingVehicle() const {
    const AdParkPlayerVehicle* rental = AdParkPlayerVehicle::inst();
    // A vehicle in use from the rental goes before the one that the model holds.
    if (rental && rental->adInUseVehicleId() != ParkVehicleId::NONE) return rental->adInUseVehicleId();
    return BusParkModel::inst()->curLockedVehicle();
}

void ParkPlayer::UpdateVehicle(ParkVehicleId id) {
    // NONE asks for the model's vehicle. That may be NONE as well, and then the money bag is told
    // not to show.
    if (id == ParkVehicleId::NONE) id = BusParkModel::inst()->curLockedVehicle();
    if (id == _curVehicle) return;
    // Must come before Mount, which overwrites _vehicleObj, while the old vehicle still has a
    // rider to let go.
    Dismount();
    _curVehicle = id;
    Mount();
    if (auto* bag = PlayerMoneyBag::inst()) bag->ShowUp(_curVehicle != ParkVehicleId::NONE);
}

void ParkPlayer::Mount() {
    SceneObject* vehicle = ParkTool::GenerateVehicle(_curVehicle);
    // Without a vehicle the speed factor stays at the 1 that Dismount has set.
    if (!vehicle) return;
    vehicle->SetParent(_vehicleNode);
    ResetLocal(vehicle);
    _vehicleObj = vehicle->Get<ParkVehicleBase>();
    _speedMulti = _vehicleObj->speedMulti();
    _vehicleObj->OnRide(_anmChar->object());
    _vehicleObj->UpdateSpeed(_walkSpeed);
}

void ParkPlayer::Dismount() {
    // The end of this tween calls OnVehicleHidden, which needs the vehicle, so it is stopped
    // before the vehicle is destroyed.
    _tlScaleVehicle.Kill();
    _vehicleState = VehicleState::SHOWED;
    _speedMulti = 1;
    if (!_vehicleObj) return;
    _vehicleObj->OffRide(_anmChar->object());
    _vehicleObj->object()->Destroy();
}

// Only notes the wish and the time; ShowVehicleAgain acts on it in the first frame that comes at
// least 0.3 seconds later.
void ParkPlayer::DelayShowVehicle() {
    _delayHideVehicle = false;
    _delayShowTime = Time::Now() + kVehicleReturnDelay;
}

void ParkPlayer::HideVehicleAtPost() {
    // Once the state is HIDING, later frames return here, so the shrinking is not started again on
    // each of them.
    if (!_delayHideVehicle || !_vehicleObj || _vehicleState != VehicleState::SHOWED) return;
    _vehicleState = VehicleState::HIDING;
    _tlScaleVehicle.Kill();
    _tlScaleVehicle = Tweens::Scale(_vehicleObj->object(), 0, kVehicleScaleSeconds)
                          .SetEase(Ease::InBack)
                          .OnComplete({this, &ParkPlayer::OnVehicleHidden});
}

void ParkPlayer::OnVehicleHidden() {
    _vehicleObj->object()->SetLocalScale(1);
    _vehicleObj->object()->SetActive(false);
    _vehicleObj->OffRide(_anmChar->object());
    _vehicleState = VehicleState::HIDED;
}

// Takes back a vehicle that is still shrinking as well: HIDING passes the test, and its tween is
// killed before a new one makes the vehicle grow.
void ParkPlayer::ShowVehicleAgain() {
    if (_delayHideVehicle || !_vehicleObj || Time::Now() < _delayShowTime || _vehicleState == VehicleState::SHOWED)
        return;
    _vehicleState = VehicleState::SHOWED;
    _tlScaleVehicle.Kill();
    SceneObject* vehicle = _vehicleObj->object();
    // At full size first, or the rider would take the seat of a shrunken vehicle.
    vehicle->SetLocalScale(1);
    _vehicleObj->OnRide(_anmChar->object());
    vehicle->SetActive(true);
    // Shrunk only after the rider is seated, as the start of the growth to 1.
    vehicle->SetLocalScale(0);
    _tlScaleVehicle = Tweens::Scale(vehicle, 1, kVehicleScaleSeconds).SetEase(Ease::OutBack);
}

}  // namespace quindle
