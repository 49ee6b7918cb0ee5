/*
 * Gives the walkers in a crowd their looks, animates them by the speed of their carrier and plays
 * out a hit. CrowdWalker fetches the carrier in OnStart, so the derived classes call that first;
 * Animate then finds the animator that OnFrame feeds. A normal walker falls by animation, while a
 * puppet collapses as a ragdoll and takes its blast in a later physics step.
 */
#include "game/bus_run/traffic/crowd_walkers.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/hand_reach.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "foundation/base/transform_extensions.h"
#include "foundation/packs/embedded_asset_hub.h"
#include "game/bus_run/flow/express_global.h"
#include "game/bus_run/passengers/passenger_cfg.h"
#include "game/bus_run/puppets/puppet_passenger.h"
#include "game/bus_run/traffic/vehicle_base.h"

namespace quindle {
namespace {

constexpr float kPuppetSize = 1.5f;
constexpr float kBlastLift = 1.5f;

}  // namespace

REGISTER_COMPONENT(NormalInCrowd);
REGISTER_COMPONENT(PuppetInCrowd);
REGISTER_COMPONENT(CarOutLook);

void CrowdWalker::Validate() const {
    Require(object()->Get<VehicleBase>() && object()->Get<Collider>(), "a walker needs a carrier and a collider");
}

void CrowdWalker::OnStart() {
    _passengerInfo = object()->Get<VehicleBase>();
}

void CrowdWalker::OnFrame() {
    if (_anmChar) _anmChar->SetFloat("speed", _passengerInfo->curVelocity());
}

// A look without an animator is allowed, and OnFrame then does nothing. An animator that already
// has a controller keeps it.
void CrowdWalker::Animate(SceneObject& look) {
    _anmChar = look.GetInChildren<Animator>();
    if (!_anmChar || _anmChar->controller()) return;
    _anmChar->SetController(EmbeddedAssetHub::inst()->anmCtrlPassenger);
    _anmChar->Play("Driving", Random::Value());
}

void NormalInCrowd::OnStart() {
    CrowdWalker::OnStart();
    if (!_objOutlook) return;
    _objOutlook->SetLocalScale(Random::Range(_sizeRange.x, _sizeRange.y));
    Animate(*_objOutlook);
}

// Unless it is to stay, the carrier's OnCrashed takes over after the animation flag is set. A
// walker that stays turns from a trigger into a solid collider and is destroyed after kLieSeconds.
void NormalInCrowd::OnHit(Vec3) {
    _passengerInfo->Stop();
    if (_anmChar) _anmChar->SetBool("dead", true);
    if (!_stayWhileCrashed) return _passengerInfo->OnCrashed();
    object()->Get<Collider>()->SetTrigger(false);
    DestroyAfter(*object(), kLieSeconds);
}

// A puppet set in the level takes precedence over a picked one. Hands and ragdoll are switched off
// while it walks, and the ragdoll is kept for OnHit.
void PuppetInCrowd::OnStart() {
    CrowdWalker::OnStart();
    if (!_objPuppetChar) _objPuppetChar = PickOutlook();
    if (!_objPuppetChar) return;
    _objPuppetChar->SetLocalScale(kPuppetSize);
    Animate(*_objPuppetChar);
    if (auto* hands = _objPuppetChar->GetInChildren<HandReach>()) hands->SetEnabled(false);
    _puppet = _objPuppetChar->GetInChildren<Ragdoll>();
    if (_puppet) _puppet->SetEnabled(false);
}

SceneObject* PuppetInCrowd::PickOutlook() {
    if (!_poolRdm.empty()) return ShowOneOf(_poolRdm);
    // A copy, because the walker's look goes with the level.
    SceneObject* shared = EmbeddedAssetHub::inst()->PopRdmPuppetChar();
    // The walker then goes without a look: OnStart returns early, and a hit only stops and removes
    // it.
    if (!shared) return nullptr;
    SceneObject* copy = Instantiate(*shared, {.parent = object()});
    ResetLocal(copy);
    // Not before the other walkers have taken theirs, or they would all copy this one.
    shared->SetActive(false);
    Tweens::Delay(0, {shared, [shared] { EmbeddedAssetHub::inst()->CycleRdmPuppetChar(shared); }});
    return copy;
}

void PuppetInCrowd::OnHit(Vec3) {
    // Only a flag, because the ragdoll's bodies may not be there yet; OnPhysicsStep waits for
    // them.
    _needCrash = true;
    _passengerInfo->Stop();
    object()->Get<Collider>()->SetEnabled(false);
    if (_puppet) {
        // The puppet is set to its clearance height before it collapses.
        SetLocalY(_objPuppetChar, PuppetPassenger::kFallClearance);
        PuppetCharBase::Collapse(*_puppet);
    }
    DestroyAfter(*object(), kLieSeconds);
}

// The flag stays up, step after step, until the ragdoll has enough bodies, and is then cleared so
// that the blast comes once. The blast is centred on lastCrashPos as it stands at that step, not
// at the time of the hit.
void PuppetInCrowd::OnPhysicsStep() {
    if (!_needCrash || !_puppet || _puppet->bodies().size() < PuppetCharBase::kMinRagdollBodies) return;
    _needCrash = false;
    const Vec3 blast = PassengerCfg::inst()->infoForce;
    for (RigidBody* body : _puppet->bodies()) {
        body->AddBlast(blast.y, ExpressGlobal::lastCrashPos, blast.z, kBlastLift, PushMode::Impulse);
    }
}

void PuppetInCrowd::ReleaseOutlook() {
    if (_objPuppetChar) _objPuppetChar->Destroy();
}

// The list must not be empty, which PickOutlook checks before it calls. Objects are compared
// rather than indices, so one that is listed twice is not switched off by its second entry.
SceneObject* ShowOneOf(const std::vector<Ref<SceneObject>>& objects) {
    SceneObject* chosen = objects[Random::Index(objects.size())];
    for (SceneObject* each : objects) each->SetActive(each == chosen);
    return chosen;
}

}  // namespace quindle
