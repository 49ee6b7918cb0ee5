/*
 * The passenger's look follows PassengerMover through two animator values, and its ragdoll takes
 * over in a crash or a shake-out. A crash is split in two: OnCrashed makes the body limp and sets
 * _needCrash, and a later physics step delivers the blast. A shake-out pushes the body at once and
 * cancels a blast that is still waiting.
 */
#include "game/bus_run/puppets/puppet_passenger.h"

#include "engine/animation/animator.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/rigid_body.h"
#include "foundation/base/transform_extensions.h"
#include "foundation/packs/embedded_asset_hub.h"
#include "game/bus_run/flow/express_global.h"
#include "game/bus_run/passengers/passenger_cfg.h"
#include "game/bus_run/passengers/passenger_mover.h"

namespace quindle {
namespace {

constexpr float kShakeOutImpulse = 50;
constexpr float kBlastLift = 0.5f;
constexpr float kSeatedMuscleTone = 0.5f;

}  // namespace

REGISTER_COMPONENT(PuppetPassenger);

void PuppetPassenger::Describe(Fields& fields) {
    PuppetCharBase::Describe(fields);
    FIELDS(_forceCrash);
}

void PuppetPassenger::OnStart() {
    _passengerInfo = object()->Get<PassengerMover>();
}

void PuppetPassenger::OnPhysicsStep() {
    // The request stays pending while the look is missing or its ragdoll has fewer than 10 bodies,
    // and is tried again on the next step.
    if (!_needCrash || !_puppet || _puppet->bodies().size() < kMinRagdollBodies) return;
    _needCrash = false;
    const Vec3 blast = PassengerCfg::inst()->infoForce;
    // The x and y of infoForce bound the strength, and z goes to AddBlast as it is. One roll
    // serves the whole body, so its parts are thrown with the same strength.
    const float force = Random::Range(blast.x, blast.y);
    for (RigidBody* body : _puppet->bodies()) {
        // Old motion is cleared so that the blast alone sets the flight.
        body->SetVelocity(Vec3(0));
        body->AddBlast(force, ExpressGlobal::lastCrashPos, blast.z, kBlastLift, PushMode::Impulse);
    }
}

void PuppetPassenger::OnAfterMovement() {
    UpdateSpeed(_passengerInfo->velocity());
    if (_anmChar) _anmChar->SetBool("isSit", _passengerInfo->IsOnSit());
}

void PuppetPassenger::InitOutlook() {
    PuppetCharBase::InitOutlook();
    // The animator is found together with the look, so this check also covers _objPuppetChar
    // below.
    if (!_anmChar) return;
    _anmChar->SetController(EmbeddedAssetHub::inst()->anmCtrlPassenger);
    // One that was thrown out in its last life would otherwise hover.
    SetLocalY(_objPuppetChar, 0);
}

// Half the muscle tone keeps a rider upright but loose; Collapse later lowers it to 0.125.
void PuppetPassenger::UseInBusPuppet() {
    ActivePuppet(true);
    if (_puppet) _puppet->SetMuscleTone(kSeatedMuscleTone);
}

// The flag is set even without a ragdoll, so the blast can still come once there is one. OnDisable
// drops it, which keeps it from reaching the next life of a pooled passenger.
void PuppetPassenger::OnCrashed() {
    _needCrash = true;
    if (_puppet) Collapse(*_puppet);
}

void PuppetPassenger::OnShakeOut(Vec3 outDirection) {
    // Cleared before the early return, so that an older crash cannot blast this passenger later.
    _needCrash = false;
    if (!_puppet) return;
    // The lift comes before the collapse, while the figure is still standing. InitOutlook sets the
    // height back to 0.
    SetLocalY(_objPuppetChar, kFallClearance);
    Collapse(*_puppet);
    for (RigidBody* body : _puppet->bodies()) body->AddForce(outDirection * kShakeOutImpulse, PushMode::Impulse);
}

void PuppetPassenger::Recover() {
    ActivePuppet(false);
    if (_anmChar) _anmChar->SetEnabled(true);
}

}  // namespace quindle
