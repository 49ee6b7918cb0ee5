// What obstacles share: being told that the player hit them, and flying away from the hit.
// Their tag decides the harm: "Enemy" jolts the player's vehicle, "EnemyCar" wrecks it.
#pragma once

#include "engine/scene/component.h"

namespace quindle {

class RigidBody;

class IEnemy {
public:
    virtual ~IEnemy() = default;

    virtual void OnHit(Vec3 direction) = 0;
};

// Turns an object that was moved by its transform into a free, solid body.
RigidBody& ReleaseToPhysics(SceneObject& object);
// For Validate: whatever can be released needs a collider and a rigid body.
void RequireBody(const SceneObject& object);
// Makes an obstacle harmless, blasts it away from the last crash and removes it a little later.
void BlastAway(SceneObject& obstacle, float force);
void DestroyAfter(SceneObject& object, float seconds);

// An obstacle that stands still until it is knocked away.
class NormalCrashAwayItem : public Component, public IEnemy {
public:
    void Describe(Fields& fields) override { FIELDS(_forceCrashed); }
    void Validate() const override { RequireBody(*object()); }
    void OnHit(Vec3) override { BlastAway(*object(), _forceCrashed); }

private:
    float _forceCrashed = 10;
};

}  // namespace quindle
