#include "engine/physics/hand_reach.h"

#include "engine/animation/animator.h"

namespace quindle {
namespace {

constexpr float kLeastLength = 1e-4f;

// Turns the bone so that `from`, a point that it carries, lies in the direction of `to`.
void Aim(SceneObject& bone, Vec3 from, Vec3 to) {
    bone.SetRotation(RotationBetween(from - bone.Position(), to - bone.Position()) * bone.Rotation());
}

}  // namespace

REGISTER_COMPONENT(HandReach);

void ReachWithTwoBones(SceneObject& upper, SceneObject& lower, const SceneObject& tip, Vec3 target) {
    const Vec3 root = upper.Position();
    const float upperLength = Distance(root, lower.Position());
    const float lowerLength = Distance(lower.Position(), tip.Position());
    const float reach = std::min(Distance(root, target), upperLength + lowerLength);
    if (reach < kLeastLength || upperLength < kLeastLength || lowerLength < kLeastLength) return;

    // The joint lies on a circle about the line to the target: take the point nearest to where it is.
    const Vec3 along = Normalized(target - root);
    const auto across = [&](Vec3 direction) { return Normalized(direction - along * glm::dot(direction, along)); };
    Vec3 bend = across(lower.Position() - root);
    if (bend == Vec3(0)) bend = across(-upper.Forward());
    if (bend == Vec3(0)) bend = across(-upper.Up());
    const float cosine = std::clamp(
        (upperLength * upperLength + reach * reach - lowerLength * lowerLength) / (2 * upperLength * reach), -1.f, 1.f);

    Aim(upper, lower.Position(), root + along * cosine + bend * std::sqrt(1 - cosine * cosine));
    Aim(lower, tip.Position(), target);
}

void HandReach::Describe(Fields& fields) {
    fields("leftHand", _arms[0].handName)("rightHand", _arms[1].handName);
    fields("leftTarget", _arms[0].target)("rightTarget", _arms[1].target);
}

void HandReach::SetTarget(Hand hand, SceneObject* target, float weight) {
    Arm& arm = _arms[static_cast<size_t>(hand)];
    arm.target = target;
    arm.weight = weight;
}

void HandReach::OnAfterMovement() {
    for (Arm& arm : _arms) {
        if (!arm.target || arm.weight <= 0) continue;
        // Asking the animator has it pose the figure before this step, and not again for drawing.
        Animator* animator = object()->GetInChildren<Animator>();
        arm.hand = animator ? animator->Bone(arm.handName) : object()->Find(arm.handName);
        SceneObject* forearm = arm.hand ? arm.hand->parent() : nullptr;
        if (!forearm || !forearm->parent()) continue;
        const Vec3 goal = Lerp(arm.hand->Position(), arm.target->Position(), arm.weight);
        ReachWithTwoBones(*forearm->parent(), *forearm, *arm.hand, goal);
    }
}

}  // namespace quindle
