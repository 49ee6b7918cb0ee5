/*
 * Feeds the object's pose and the finger's press into Flight each frame, writes the stepped pose
 * back, and then passes the new state to the anchor, camera probe, contrail, body and engine.
 * Triggers supply what the physics cannot know: the take-off zone unlocks the pitch, and the
 * finish hooks the ending anchor. The anchor acts on its hook only once the bus has come to a
 * stand.
 */
#include "game/bus_run/flight/airplane_controller.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "foundation/base/msg_type.h"
#include "foundation/base/tags_and_layers.h"
#include "game/bus_run/bus/airplane_body.h"
#include "game/bus_run/bus/bus.h"
#include "game/bus_run/flight/airplane_cam_probe.h"
#include "game/bus_run/flight/airplane_parts.h"
#include "game/park/mode/cine_master.h"

namespace quindle {
namespace {

// With no lift a bus sinks at maxFlyingGrivity, by default 9.81 a second, so this drop takes about
// 0.4 seconds.
constexpr float kDropHeight = 4;

}  // namespace

REGISTER_COMPONENT(AirplaneEndingAnchor);
REGISTER_COMPONENT(AirplaneController);

void AirplaneEndingAnchor::Describe(Fields& fields) {
    fields("isHookOn", _isHookOn)("_isFinished", _isFinished);
}

void AirplaneEndingAnchor::OnTriggerEnter(Collider& other) {
    // Only the first finish counts; later touches leave the exit position as it is.
    if (_isHookOn || !other.object()->HasTag(ZenkTags::Finish)) return;
    _isHookOn = true;
    // The finish object must have a child, as the first one marks the exit.
    _posExit = other.object()->children().at(0)->Position();
    if (CineMaster* director = CineMaster::inst()) director->Change(CineCameraId::QUINDLE);
}

void AirplaneEndingAnchor::CheckingEnding() {
    if (_isHookOn && !_isFinished) HandleFinished();
}

void AirplaneEndingAnchor::HandleFinished() {
    // Set before anything else, because CheckingEnding is called on each grounded frame and the
    // unloading must start only once.
    _isFinished = true;
    Bus::inst()->posEnding = _posExit;
    Bus::inst()->UnloadAll();
    MsgType::BUS_QUINDLE_FINISH();
}

void AirplaneController::Describe(Fields& fields) {
    // _flight points at _tuning, so the values read here reach the physics without being handed
    // on.
    _tuning.Describe(fields);
    _flight.Describe(fields);
    FIELDS(_isLocked, _tfLandingGear, _airplaneAnchor, _airplaneContrail, _airplaneEngine);
}

void AirplaneController::Validate() const {
    Require(_tfLandingGear && _airplaneAnchor, "a flying bus needs a landing gear and an ending anchor");
    Require(_airplaneEngine || object()->Get<AirplaneEngine>(), "a flying bus needs an engine");
    // All three are divisors in Flight: of the speed ratio, the height ratio and the drag.
    Require(_tuning.maxSpeed > 0 && _tuning.maxHeight > 0 && _tuning.weight > 0,
            "maxSpeed, maxHeight and weight must be above 0");
}

// The probe is taken on creation, and moved with each teleport, because the bus's own steps begin only in the next
// frame: the cameras would take the first shot of a new bus at wherever the last one stopped.
void AirplaneController::OnWake() {
    if (AirplaneCamProbe* probe = AirplaneCamProbe::inst()) probe->ApplyProbe(object());
}

void AirplaneController::OnStart() {
    _airplaneBody = object()->GetInChildren<AirplaneBody>();
    if (!_airplaneEngine) _airplaneEngine = object()->Get<AirplaneEngine>();
    // Turns the world offset into the bus's own space, which CastGroundRay undoes with the current
    // rotation. For a bus turned half round, a world offset of (0, -1, 2) is kept as (0, -1, -2).
    _flight.landingGear = glm::inverse(object()->Rotation()) * (_tfLandingGear->Position() - Position());
}

void AirplaneController::OnFrame() {
    // Read afresh from the object, so that a move made outside the physics, such as Teleport, is
    // carried on from.
    _flight.pose = {Position(), object()->Rotation()};
    // A locked bus is still stepped, without throttle, so it can settle on the road before OnDuty.
    // A hooked one gets no throttle either, so it rolls to its stop.
    _flight.Step(!_isLocked && ScreenPressed() && !_airplaneAnchor->isHookOn(), Time::Delta());
    object()->SetPose(_flight.pose.position, _flight.pose.rotation);
    UpdateAnchor();
    ShowFlight();
}

void AirplaneController::OnDisable() {
    // A wreck's engine does not run on.
    if (_airplaneEngine) _airplaneEngine->SyncEngine(0, true);
    if (_airplaneContrail) _airplaneContrail->OnAccelerate(false);
}

void AirplaneController::OnDestroy() {
    if (AirplaneCamProbe* probe = AirplaneCamProbe::inst()) probe->ReleaseProbe(object());
}

void AirplaneController::OnTriggerEnter(Collider& other) {
    // This only permits a take-off: Flight also waits for full lift. Nothing locks the pitch again
    // afterwards.
    if (other.object()->HasTag(ZenkTags::TakeOff)) _flight.UnlockPitch();
}

void AirplaneController::Teleport(const SceneObject& target) {
    object()->SetPose(target.Position() + kUp * (_tuning.deltaHeightToGround + kDropHeight), target.Rotation());
    // The jump is not travel: a sweep from the old place could touch triggers lying in between.
    for (Collider* collider : object()->GetAllInChildren<Collider>()) collider->SkipSweep();
    if (AirplaneCamProbe* probe = AirplaneCamProbe::inst()) probe->SyncAirplaneInfo(object(), _flight.speedRatio());
}

bool AirplaneController::ScreenPressed() {
    return Input::isTouching();
}

void AirplaneController::UpdateAnchor() {
    // The anchor is active only while landing, so flying through the finish does not hook it. It
    // is already switched off when the ending is checked, but its flags remain.
    _airplaneAnchor->object()->SetActive(_flight.state() == FlightState::Landing);
    if (_flight.state() == FlightState::Grounded) _airplaneAnchor->CheckingEnding();
}

void AirplaneController::ShowFlight() {
    if (AirplaneCamProbe* probe = AirplaneCamProbe::inst()) probe->SyncAirplaneInfo(object(), _flight.speedRatio());
    if (_airplaneContrail) _airplaneContrail->OnAccelerate(_flight.isThrottlePressed());
    if (_airplaneBody) {
        _airplaneBody->SetEngineShakeIntensity(_flight.shakeIntensity());
        _airplaneBody->SetInvincible(_flight.isInvincible());
    }
    _airplaneEngine->SyncEngine(_flight.speedRatio(), !_flight.isEngineWorking());
}

}  // namespace quindle
