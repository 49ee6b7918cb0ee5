// Bends a figure's arms, after its animation, so that its hands lie on two targets, such as a steering wheel.
#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"

namespace quindle {

// Turns `upper` and `lower` so that `tip` comes as near to `target` as it can. The joint keeps bending the way it does.
void ReachWithTwoBones(SceneObject& upper, SceneObject& lower, const SceneObject& tip, Vec3 target);

class HandReach : public Component {
public:
    enum class Hand { Left, Right };

    void Describe(Fields& fields) override;

    // No target, or a weight of 0, leaves the arm to the animation.
    void SetTarget(Hand hand, SceneObject* target, float weight = 1);
    SceneObject* target(Hand hand) const { return arm(hand).target.get(); }
    float weight(Hand hand) const { return arm(hand).weight; }

    void OnAfterMovement() override;

private:
    struct Arm {
        std::string handName;  // its parent is the forearm, and the forearm's the upper arm
        Ref<SceneObject> hand;
        Ref<SceneObject> target;
        float weight = 1;
    };

    const Arm& arm(Hand hand) const { return _arms[static_cast<size_t>(hand)]; }

    std::array<Arm, 2> _arms;
};

}  // namespace quindle
