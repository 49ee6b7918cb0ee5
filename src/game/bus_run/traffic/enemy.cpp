/*
 * Knocks obstacles out of the way: a hit clears the tag, frees the object for physics, pushes it
 * away from the last crash position and schedules its removal.
 */
#include "game/bus_run/traffic/enemy.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween.h"
#include "foundation/base/tags_and_layers.h"
#include "game/bus_run/flow/express_global.h"

namespace quindle {
namespace {

constexpr float kBlastLift = 0.8f;

}  // namespace

REGISTER_COMPONENT(NormalCrashAwayItem);

RigidBody& ReleaseToPhysics(SceneObject& object) {
    RequireBody(object);
    // A trigger would pass through what it meets, and a kinematic body would ignore the push that
    // BlastAway gives it.
    object.Get<Collider>()->SetTrigger(false);
    RigidBody& body = *object.Get<RigidBody>();
    body.SetKinematic(false);
    return body;
}

void RequireBody(const SceneObject& object) {
    Require(object.Get<Collider>() && object.Get<RigidBody>(), "what can crash needs a collider and a rigid body");
}

void BlastAway(SceneObject& obstacle, float force) {
    // Without its tag, the wreck no longer counts as an obstacle while it is still flying about.
    obstacle.tag = ZenkTags::Untagged;
    // The body keeps the push until the next physics step.
    ReleaseToPhysics(obstacle).AddBlast(force, ExpressGlobal::lastCrashPos, 0, kBlastLift, PushMode::Impulse);
    DestroyAfter(obstacle, ExpressGlobal::ITEM_DESTORY_DELAY);
}

void DestroyAfter(SceneObject& object, float seconds) {
    Tweens::Delay(seconds, {&object, &SceneObject::Destroy});
}

}  // namespace quindle
