// Lets a figure go limp. It lists the figure's bones; their rigid bodies, colliders and joints are only made when it
// first falls, so a walking figure costs nothing. It sits on the figure's root, beside the animator, which it stops.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace quindle {

class RigidBody;

struct RagdollBone {
    std::string bone;  // an object's name below the figure; it hangs from the nearest listed bone above it
    Vec3 to{0};        // the limb is a capsule from the bone's origin to this local point, along one of its axes
    float radius = 0.08f;
    float mass = 4;
    float swing = 60;
    float twist = 20;

    void Describe(Fields& fields);
};

class Ragdoll : public Component {
public:
    void Describe(Fields& fields) override;

    // Hands the bones to physics, in their present pose. The bodies take forces at once.
    void GoLimp();
    // Takes the bones back, puts them as they were before the fall and restarts the animator. Hiding the figure does
    // too.
    void Recover();

    // One for each bone while limp, else none.
    std::span<const Ref<RigidBody>> bodies() const;

    // From 0, floppy, to 1, stiff.
    void SetMuscleTone(float tone);

protected:
    void OnDisable() override;

private:
    struct BonePose {
        Vec3 position;
        Quat rotation;
        int layer;
    };

    void BuildBodies();
    void SetBodiesFree(bool free);

    std::vector<RagdollBone> _bones;
    int _layer = 11;
    float _muscleTone = 0.125f;
    bool _isLimp = false;
    std::vector<Ref<RigidBody>> _bodies;
    std::vector<BonePose> _posesBeforeFall;
};

}  // namespace quindle
