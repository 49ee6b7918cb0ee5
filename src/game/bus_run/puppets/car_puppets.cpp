/*
 * On a crash the car's body and its driver are handed to physics and pushed away, and on recovery
 * they are put back. Both do this through the IVictim calls, and OnCrashed has to come before
 * Recover, which restores what it saved or let go.
 */
#include "game/bus_run/puppets/car_puppets.h"

#include "engine/physics/collider.h"
#include "engine/physics/hand_reach.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/rigid_body.h"
#include "game/bus_run/flow/express_global.h"
#include "game/bus_run/traffic/enemy.h"

namespace quindle {

REGISTER_COMPONENT(PuppetCar);
REGISTER_COMPONENT(PuppetDriver);

void PuppetCar::Validate() const {
    RequireBody(*object());
}

// The local pose is saved before physics takes over, because Recover has no other record of where
// the body belongs.
void PuppetCar::OnCrashed() {
    _localPos = object()->LocalPosition();
    _localRotation = object()->LocalRotation();
    ReleaseToPhysics(*object()).AddForce(ExpressGlobal::lastCrashDirection * _forceCrash, PushMode::Impulse);
}

// The body turns kinematic before it is placed, so that physics no longer moves it away from the
// restored pose.
void PuppetCar::Recover() {
    object()->Get<RigidBody>()->SetKinematic(true);
    object()->Get<Collider>()->SetTrigger(true);
    object()->SetLocalPose(_localPos, _localRotation);
}

void PuppetDriver::Describe(Fields& fields) {
    FIELDS(_puppet, _forceCrash, _arrBindHand2, _bipedIk);
}

void PuppetDriver::Validate() const {
    Require(_puppet && _bipedIk, "a driver needs a ragdoll and hands that reach");
}

// While ExpressGlobal::isRecord is set, the hands stay free even when asked to bind. Letting go
// clears both the target and the weight.
void PuppetDriver::BindHand(bool bind) {
    const bool holds = bind && !ExpressGlobal::isRecord;
    _bipedIk->SetTarget(HandReach::Hand::Left, holds ? _arrBindHand2[0].get() : nullptr, holds ? 1 : 0);
    _bipedIk->SetTarget(HandReach::Hand::Right, holds ? _arrBindHand2[1].get() : nullptr, holds ? 1 : 0);
}

// The hands let go first, so that they are not held to the wheel while the body falls. Clearing
// the velocities makes the impulse alone decide the flight. Its direction is fixed, unlike that of
// PuppetCar, which follows the recorded crash.
void PuppetDriver::OnCrashed() {
    BindHand(false);
    _puppet->GoLimp();
    for (RigidBody* body : _puppet->bodies()) {
        body->SetVelocity(Vec3(0));
        body->AddForce(-kForward * _forceCrash, PushMode::Impulse);
    }
}

void PuppetDriver::Recover() {
    BindHand(true);
    _puppet->Recover();
}

}  // namespace quindle
