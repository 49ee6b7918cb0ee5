/*
 * Switches a figure between its animation and a set of jointed rigid bodies. GoLimp builds the
 * bodies if there are none, notes each bone's local pose and layer, and frees the bodies while the
 * animator is off; Recover undoes this in reverse. _bodies and _posesBeforeFall run in parallel,
 * so an index means the same bone in both.
 */
#include "engine/physics/ragdoll.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace quindle {
namespace {

constexpr float kFloppyAngularDrag = 0.5f;
constexpr float kStiffAngularDrag = 12;
constexpr float kLimbDrag = 0.1f;

// Ties go to Y, then X: (3, 3, 0) gives Y, (2, 1, 2) gives X, and a zero vector gives Y.
CapsuleAxis LongestAxis(Vec3 vector) {
    const Vec3 size = glm::abs(vector);
    if (size.y >= size.x && size.y >= size.z) return CapsuleAxis::Y;
    return size.x >= size.z ? CapsuleAxis::X : CapsuleAxis::Z;
}

}  // namespace

REGISTER_COMPONENT(Ragdoll);

void RagdollBone::Describe(Fields& fields) {
    FIELDS(bone, to, radius, mass, swing, twist);
}

void Ragdoll::Describe(Fields& fields) {
    fields("bones", _bones)("layer", _layer)("muscleTone", _muscleTone);
}

void Ragdoll::GoLimp() {
    // A second call while limp must do nothing, or the fallen poses would overwrite those that
    // Recover needs.
    if (std::exchange(_isLimp, true)) return;
    if (auto* animator = object()->GetInChildren<Animator>()) animator->ApplyPose();
    if (_bodies.empty()) BuildBodies();
    _posesBeforeFall.clear();
    for (const auto& body : _bodies) {
        const SceneObject& bone = *body->object();
        _posesBeforeFall.push_back({bone.LocalPosition(), bone.LocalRotation(), bone.layer});
        body->object()->layer = _layer;
    }
    SetMuscleTone(_muscleTone);
    SetBodiesFree(true);
}

void Ragdoll::Recover() {
    if (!std::exchange(_isLimp, false)) return;
    // The bodies are stopped before the bones are put back, so physics no longer has a hold on
    // them.
    SetBodiesFree(false);
    for (size_t i = 0; i < _bodies.size(); ++i) {
        // A bone may have been destroyed while limp; its empty entry stays in place to keep the
        // indices matched.
        if (!_bodies[i]) continue;
        SceneObject& bone = *_bodies[i]->object();
        bone.SetLocalPose(_posesBeforeFall[i].position, _posesBeforeFall[i].rotation);
        bone.layer = _posesBeforeFall[i].layer;
    }
}

void Ragdoll::OnDisable() {
    Recover();
}

std::span<const Ref<RigidBody>> Ragdoll::bodies() const {
    return _isLimp ? _bodies : std::span<const Ref<RigidBody>>();
}

void Ragdoll::SetMuscleTone(float tone) {
    _muscleTone = tone;
    // The default tone of 0.125 gives 0.5 + 0.125 * 11.5, about 1.94. Before the first fall there
    // are no bodies and the tone is just kept, for GoLimp to apply.
    for (const auto& body : _bodies) body->SetAngularDrag(Lerp(kFloppyAngularDrag, kStiffAngularDrag, tone));
}

// A copy of a figure that has fallen before already has the parts.
void Ragdoll::BuildBodies() {
    // Holds the description of each entry in _bodies, since bones that are not found are skipped
    // and _bones no longer matches by index.
    std::vector<const RagdollBone*> built;
    for (const RagdollBone& bone : _bones) {
        SceneObject* limb = object()->Find(bone.bone);
        if (!limb) {
            Log::Error("{} has no bone \"{}\"", object()->Path(), bone.bone);
            continue;
        }
        auto* collider = limb->GetOrAdd<CapsuleCollider>();
        // The capsule spans from the bone's origin to `to`: for (0, 0.4, 0) its centre is at 0.2
        // and its length is 0.4 along Y.
        collider->SetCenter(bone.to / 2.f);
        collider->SetSize(bone.radius, Length(bone.to), LongestAxis(bone.to));
        auto* body = limb->GetOrAdd<RigidBody>();
        body->SetMass(bone.mass);
        body->SetDrag(kLimbDrag);
        _bodies.emplace_back(body);
        built.push_back(&bone);
    }
    // Joints wait for a second pass, when every body exists, so bones may be listed in any order.
    for (size_t i = 0; i < _bodies.size(); ++i) {
        SceneObject& limb = *_bodies[i]->object();
        // The search starts at the parent, as the limb would find its own body. A body outside
        // this ragdoll does not count, so the topmost limb gets no joint.
        RigidBody* above = limb.parent()->GetInParents<RigidBody>();
        if (std::ranges::count(_bodies, above, &Ref<RigidBody>::get) == 0) continue;
        // A limb of no length has no direction to twist about.
        const Vec3 axis = built[i]->to == Vec3(0) ? kUp : built[i]->to;
        limb.GetOrAdd<Joint>()->Connect(above, axis, built[i]->swing, built[i]->twist);
    }
}

void Ragdoll::SetBodiesFree(bool free) {
    for (const auto& body : _bodies) {
        if (!body) continue;
        body->SetKinematic(!free);
        body->object()->Get<CapsuleCollider>()->SetEnabled(free);
    }
    // The animator is off while the bodies are free, or both would pose the same bones.
    if (auto* animator = object()->GetInChildren<Animator>()) animator->SetEnabled(!free);
}

}  // namespace quindle
