// Pulls the particles of its object's system towards an end point, more strongly as each one ages.
#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace quindle {

class ParticleSystem;

class ParticleEndPosFixer : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(objEnd, posEnd, timeDelay, ani); }
    void Validate() const override;
    void OnWake() override;
    void OnPhysicsStep() override;

    // The object, when there is one, wins over the point.
    Ref<SceneObject> objEnd;
    Vec3 posEnd;
    // A particle flies freely for this long.
    float timeDelay = 0;
    // The pull, 0 to 1, over the rest of its life.
    Curve ani = Curve::Linear(0, 0, 1, 1);

private:
    Ref<ParticleSystem> _tgtPs;
};

}  // namespace quindle
