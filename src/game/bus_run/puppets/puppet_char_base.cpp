/*
 * A character borrows its look from EmbeddedAssetHub, attaches it and keeps handles on its
 * animator and ragdoll until the look is given back or handed over. The three handles are set and
 * cleared together, and the methods that use them allow for a missing one, so a character without
 * a look does nothing.
 */
#include "game/bus_run/puppets/puppet_char_base.h"

#include "engine/animation/animator.h"
#include "engine/physics/ragdoll.h"
#include "foundation/packs/embedded_asset_hub.h"

namespace quindle {
namespace {

constexpr float kDeadMuscleTone = 0.125f;

}  // namespace

REGISTER_COMPONENT(PuppetCharBase);

// Enables the ragdoll before letting it go limp, and leaves it an eighth of its muscle tone.
void PuppetCharBase::Collapse(Ragdoll& puppet) {
    puppet.SetEnabled(true);
    puppet.SetMuscleTone(kDeadMuscleTone);
    puppet.GoLimp();
}

void PuppetCharBase::Describe(Fields& fields) {
    FIELDS(_objPuppetChar, _sizeOutlook);
}

void PuppetCharBase::OnEnable() {
    if (!_handleInit) InitOutlook();
}

// May be called again while a look is held: the look stays, and just the standing up is repeated.
// That part also matters for a fresh look, which may come from the pool with its ragdoll still on
// from an earlier Collapse.
void PuppetCharBase::InitOutlook() {
    if (!_objPuppetChar) {
        _objPuppetChar = ApplyOutlook();
        if (_objPuppetChar) InitRelay();
    }
    ActivePuppet(false);
    if (_anmChar) _anmChar->SetEnabled(true);
}

void PuppetCharBase::InitRelay() {
    _objPuppetChar->SetParent(object());
    _objPuppetChar->SetLocalPose(Vec3(0), Quat());
    _objPuppetChar->SetLocalScale(_sizeOutlook);
    _puppet = _objPuppetChar->GetInChildren<Ragdoll>();
    _anmChar = _objPuppetChar->GetInChildren<Animator>();
}

SceneObject* PuppetCharBase::ApplyOutlook() {
    return EmbeddedAssetHub::inst()->PopRdmPuppetChar();
}

void PuppetCharBase::CycleOutlook(SceneObject* outlook) {
    EmbeddedAssetHub::inst()->CycleRdmPuppetChar(outlook);
}

// The handles are dropped before the look goes back, so this character cannot move a look that
// another may already wear. A second call finds null and gives nothing back.
void PuppetCharBase::ReleaseOutlook() {
    if (SceneObject* outlook = ForgetOutlook()) CycleOutlook(outlook);
}

// The caller takes over the look and must place it or return it to the pool.
SceneObject* PuppetCharBase::ForgetOutlook() {
    _anmChar = nullptr;
    _puppet = nullptr;
    return std::exchange(_objPuppetChar, nullptr);
}

void PuppetCharBase::ActivePuppet(bool use) {
    if (_puppet) _puppet->SetEnabled(use);
}

void PuppetCharBase::UpdateSpeed(float value) {
    if (_anmChar) _anmChar->SetFloat("speed", value);
}

}  // namespace quindle
