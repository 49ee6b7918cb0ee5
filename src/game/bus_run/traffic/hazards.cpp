/*
 * Turns hazards with an endless linear tween over Euler angles, each step of which goes through
 * the virtual Turn, and stops a warning when a car leaves its trigger. OnFrame pauses or resumes
 * the tween to match VehicleBase::freeze, so hazards stand still together with the traffic.
 */
#include "game/bus_run/traffic/hazards.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/bus_run/traffic/vehicle_base.h"

namespace quindle {

REGISTER_COMPONENT(AutoRotater);
REGISTER_COMPONENT(AutoBatchRotater);
REGISTER_COMPONENT(WarningSwitch);

void Rotater::Describe(Fields& fields) {
    FIELDS(from, to, duration, loopType);
}

void Rotater::OnStart() {
    Turn(from);
    _tweener = Tweens::Vector(this, from, to, duration, [this](Vec3 angles) { Turn(angles); });
    _tweener.SetEase(Ease::Linear).SetLoops(Tween::kForever, loopType);
}

void Rotater::OnFrame() {
    if (VehicleBase::freeze) {
        _tweener.Pause();
    } else {
        _tweener.Play();
    }
}

void AutoBatchRotater::Describe(Fields& fields) {
    Rotater::Describe(fields);
    FIELDS(_arrObjects);
}

void AutoBatchRotater::Turn(Vec3 angles) {
    const Quat rotation = FromEuler(angles);
    for (SceneObject* each : _arrObjects) {
        // An object that is switched off is passed over; once switched on again it takes up the
        // common angle at the next step.
        if (each && each->IsActiveSelf()) each->SetLocalRotation(rotation);
    }
}

void WarningSwitch::Describe(Fields& fields) {
    FIELDS(_anmWarning);
}

void WarningSwitch::OnStart() {
    _anmWarning->SetBool("isActive", true);
}

void WarningSwitch::OnTriggerExit(Collider& other) {
    if (other.object()->HasTag(ZenkTags::EnemyCar)) _anmWarning->SetBool("isActive", false);
}

}  // namespace quindle
