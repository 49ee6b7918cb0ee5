/*
 * Turns touches and the joystick into a jet of water that wears the flames down. A conductor who
 * steps on the entrance opens the ask window; during the fight the gun controller turns base and
 * barrel on each frame and tells the water column whether to spray. The column hears of each drop
 * that lands and passes hits on a flame to its ParkFireProbe. The lever only mirrors the same kind
 * of stick input and has no part in aiming.
 */
#include "game/businesses/fire/fire_truck.h"

#include "engine/audio/sound_source.h"
#include "engine/input/input.h"
#include "engine/input/joystick.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "foundation/base/tags_and_layers.h"
#include "foundation/base/transform_extensions.h"
#include "foundation/sound/vibrate_util.h"
#include "game/businesses/fire/park_fire_probe.h"
#include "game/park/avatar/park_player_center.h"
#include "game/park/mode/gaming_center.h"
#include "game/park/rides/conductors.h"
#include "windows/window_manager.h"

namespace quindle {
namespace {

constexpr float kYawDeadBand = 0.5f;
constexpr float kLeverTilt = 50;
constexpr int kAxisZ = 2;

// From -1..1 to 0..1.
float ShareOf(float stick) {
    // -1 gives 0, the centre 0.5 and 1 gives 1. The clamp keeps a stick value outside its range
    // from pushing the angles past the ends of theirs.
    return std::clamp((stick + 1) / 2, 0.f, 1.f);
}

void EmitOneAt(ParticleSystem* system, Vec3 point) {
    if (!system) return;
    system->object()->SetPosition(point);
    system->Emit(1);
}

}  // namespace

REGISTER_COMPONENT(FireTruckEnter);
REGISTER_COMPONENT(ParkWaterColumn);
REGISTER_COMPONENT(FireTruckWaterGunController);
REGISTER_COMPONENT(FireTruckJoystick);
REGISTER_COMPONENT(FireTruck);

void FireTruckEnter::OnTriggerEnter(Collider& other) {
    if (!other.object()->HasTag(ZenkTags::Conductor)) return;
    WindowManager::Open(WindowId::FIRE_ASK);
    _objConductor = other.object();
    if (auto* conductor = _objConductor->Get<Conductor>()) conductor->Move2Sit(object());
}

void FireTruckEnter::OnTriggerExit(Collider& other) {
    // Only the visitor that was remembered on entering can free the seat and close the window;
    // others pass without effect.
    if (other.object() != _objConductor.get()) return;
    ReleaseConductor();
    // The window may be gone already, since choosing truck or helicopter closes it.
    if (WindowManager::IsOpened(WindowId::FIRE_ASK)) WindowManager::Close(WindowId::FIRE_ASK);
}

void FireTruckEnter::ReleaseConductor() {
    // The field is emptied before the visitor is told to leave, so an exit followed by OnDisable
    // sends LeaveSit only once.
    const SceneObject* visitor = std::exchange(_objConductor, nullptr);
    if (auto* conductor = visitor ? visitor->Get<Conductor>() : nullptr) conductor->LeaveSit(object());
}

void ParkWaterColumn::Describe(Fields& fields) {
    FIELDS(_hitPower, _sound, _steam, _splash);
}

void ParkWaterColumn::Validate() const {
    Require(object()->Get<ParticleSystem>(), "it needs a ParticleSystem beside it");
}

void ParkWaterColumn::OnWake() {
    _drops = object()->Get<ParticleSystem>();
    _drops->onHit.Add(this, &ParkWaterColumn::OnDropHit);
}

void ParkWaterColumn::Emit(bool emits) {
    _drops->emissionEnabled = emits;
    // The gun calls this every frame. Acting only when the sound differs from the wish keeps it
    // from being restarted each time.
    if (!_sound || _sound->IsPlaying() == emits) return;
    if (emits) {
        _sound->Play();
    } else {
        _sound->Stop();
    }
}

void ParkWaterColumn::OnDropHit(const RayHit& hit) {
    if (!hit.collider || !hit.collider->object()->HasTag(ZenkTags::Fire)) return EmitOneAt(_splash, hit.point);
    // The collider may sit on a child of the flame, hence the search through the parents. The hit
    // only lowers the flame's power; the flame goes out in its own OnFrame.
    if (auto* flame = hit.collider->object()->GetInParents<ParkFireProbe>()) flame->OnWaterGunHitOnce(_hitPower);
    EmitOneAt(_steam, hit.point);
    VibrateUtil::Play();
}

void FireTruckWaterGunController::Describe(Fields& fields) {
    FIELDS(_tfBase, _tfBarrel, _joystick, _waterColumn, _useApproach, _rangeApproach, _rotateVelocity, _limitElevation);
}

void FireTruckWaterGunController::Validate() const {
    Require(_tfBase && _tfBarrel && _joystick && _waterColumn, "it needs a base, a barrel, a joystick and its water");
    Require(_limitElevation.x <= _limitElevation.y, "the lower limit of elevation comes first");
}

void FireTruckWaterGunController::SetJoystick(Joystick* joystick) {
    _joystick = joystick;
}

void FireTruckWaterGunController::OnEnable() {
    // The water's object follows the controller, so no jet is left running once the gun is
    // disabled.
    _waterColumn->object()->SetActive(true);
}

void FireTruckWaterGunController::OnDisable() {
    if (_waterColumn) _waterColumn->object()->SetActive(false);
}

void FireTruckWaterGunController::OnFrame() {
    if (_useApproach) {
        TurnWithStick();
    } else {
        AimAtStick();
    }
    // Both ways of aiming leave their result in `_curElevation`, so the barrel is set here for
    // either.
    SetLocalRotX(_tfBarrel, _curElevation);
    _waterColumn->Emit(Input::isTouching());
}

void FireTruckWaterGunController::AimAtStick() {
    // The angle depends on the stick alone, so a centred stick brings the gun back to the middle:
    // with the default range, yaw 0.
    SetLocalRotY(_tfBase, std::lerp(_rangeApproach.x, _rangeApproach.y, ShareOf(_joystick->horizontal())));
    // The ends are swapped because pushing up must give the smaller angle: by default 1 gives -30,
    // the centre -10 and -1 gives 10. `_limitElevation` plays no part here.
    _curElevation = std::lerp(_rangeApproach.w, _rangeApproach.z, ShareOf(_joystick->vertical()));
}

void FireTruckWaterGunController::TurnWithStick() {
    const Vec2 turn = _joystick->direction() * (_rotateVelocity * Time::Delta());
    // The dead band is measured on the stick, not on the turn, and holds for yaw only. At 60
    // degrees a second, a deflection of 0.6 over 0.02 seconds turns the base by 0.72 degrees,
    // while 0.4 leaves it still.
    if (std::abs(_joystick->horizontal()) > kYawDeadBand) AddRotY(_tfBase, turn.x);
    if (turn.y != 0) _curElevation = std::clamp(_curElevation + turn.y, _limitElevation.x, _limitElevation.y);
}

void FireTruckJoystick::Describe(Fields& fields) {
    FIELDS(_joystick, _tfLever, _objCamera, _paramFade);
    SingletonMonoBase::Describe(fields);
}

void FireTruckJoystick::Validate() const {
    Require(_joystick && _tfLever, "it needs a joystick and a lever");
}

void FireTruckJoystick::OnFrame() {
    _tfLever->SetLocalEuler({_joystick->vertical() * -kLeverTilt, 0, _joystick->horizontal() * kLeverTilt});
}

void FireTruckJoystick::SetEnable(bool enable) {
    const float shown = _paramFade.x, hidden = _paramFade.y, seconds = _paramFade.z;
    // A slide out that is still running would hide the lever when it completes, even after it was
    // called back.
    _tlFade.Kill();
    // Starts from the opposite end, so the slide covers its whole way wherever the last one
    // stopped.
    SetLocalZ(object(), enable ? hidden : shown);
    _tlFade = Tweens::LocalMoveAxis(object(), kAxisZ, enable ? shown : hidden, seconds);
    if (enable) {
        Show(true);
        _tlFade.SetEase(Ease::OutBack);
    } else {
        // The lever stays visible while it slides out and is hidden only at the end; sliding in
        // shows it at once.
        const auto hide = [this] { Show(false); };
        _tlFade.SetEase(Ease::InBack).OnComplete({this, hide});
    }
}

void FireTruckJoystick::Show(bool show) {
    if (_objCamera) _objCamera->SetActive(show);
    _tfLever->SetActive(show);
}

void FireTruck::Describe(Fields& fields) {
    FIELDS(_objWater);
    SingletonMonoBase::Describe(fields);
}

void FireTruck::JoinIn(bool join) {
    ParkPlayerCenter::inst()->WorkerOnDuty(join ? PlayerType::GHOST : PlayerType::CEO);
    GamingCenter::inst()->JoinStoreInIdle(join, CineCameraId::FIRE_TRUCK);
    _objWater->SetActive(join);
}

}  // namespace quindle
