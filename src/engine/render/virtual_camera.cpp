/*
 * Works out where the camera stands and looks each frame. Enabled virtual cameras list themselves
 * in runningShots; the director picks the best one in the Cameras phase, advances it, blends from
 * the previous picture if the shot has changed, and applies the result to its own object and
 * Camera. Advance moves the virtual camera's own object and smooths from state kept since its last
 * call. A mixing camera advances its children itself and merges their shots.
 */
#include "engine/render/virtual_camera.h"

#include "engine/render/camera.h"

namespace quindle {
namespace {

// A target this far from where the camera expects it was put there, and is not chased.
constexpr float kTeleportDistance = 40;

std::vector<Ref<VirtualCamera>> runningShots;

// The share of a gap that is closed in `seconds` by something that needs `damping` seconds to close 99% of it.
float CatchUp(float damping, float seconds) {
    constexpr float kLogOfHundred = 4.6052f;
    // With a damping of 1, half a second closes 90% of the gap and the next half 90% of the rest,
    // 99% in all, so the result for a still target does not depend on the frame rate.
    return damping > 0 ? 1 - std::exp(-kLogOfHundred * seconds / damping) : 1;
}

Quat HeadingOf(const SceneObject& target, FollowTurn turn) {
    if (turn == FollowTurn::All) return target.Rotation();
    if (turn == FollowTurn::None) return {};
    // Without its y part the forward direction keeps the target's turn but drops its tilt.
    return LookRotation(target.Forward() * Vec3(1, 0, 1));
}

Shot Mix(const Shot& from, const Shot& to, float t) {
    // The horizon is mixed on its own, or a wide turn between two level shots would tilt it on the way.
    const Vec3 a = ToEuler(from.rotation), b = ToEuler(to.rotation);
    return {Lerp(from.position, to.position, t),
            FromEuler(LerpAngle(a.x, b.x, t), LerpAngle(a.y, b.y, t), LerpAngle(a.z, b.z, t)),
            Lerp(from.fieldOfView, to.fieldOfView, t)};
}

VirtualCamera* BestShot() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* shot : runningShots) {
        const SceneObject* parent = shot->object()->parent();
        // A mixing camera's children are advanced by it and do not compete on their own.
        if (parent && parent->Get<MixingCamera>()) continue;
        // At equal priority the one enabled last wins, as the list is in order of enabling.
        if (!best || shot->priority >= best->priority) best = shot;
    }
    return best;
}

}  // namespace

REGISTER_COMPONENT(VirtualCamera);
REGISTER_COMPONENT(MixingCamera);
REGISTER_COMPONENT(CameraDirector);

void VirtualCamera::Describe(Fields& fields) {
    FIELDS(follow, offset, turn, damping, turnDamping, lookAt, lookOffset, lookDamping, fieldOfView, priority,
           blendSeconds);
}

void VirtualCamera::OnEnable() {
    runningShots.emplace_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase_if(runningShots, [this](VirtualCamera* shot) { return !shot || shot == this; });
}

Shot VirtualCamera::Advance(float seconds, bool snap) {
    if (follow) {
        const Vec3 target = follow->Position();
        // Changing snap itself makes the aim below jump along with the position. A change of
        // target snaps too, since the anchor still belongs to the old one.
        snap = snap || _followed.get() != follow.get() || Distance(_anchor, target) > kTeleportDistance;
        _followed = follow;
        for (int axis = 0; axis < 3; ++axis) {
            // The anchor trails the target rather than the camera, with its own damping on each
            // world axis; the offset is added afterwards.
            _anchor[axis] = Lerp(_anchor[axis], target[axis], snap ? 1 : CatchUp(damping[axis], seconds));
        }
        _heading = Slerp(_heading, HeadingOf(*follow, turn), snap ? 1 : CatchUp(turnDamping, seconds));
        object()->SetPosition(_anchor + _heading * offset);
    }
    if (lookAt) {
        // Aims outright from the new position, then goes back to take only a share of that turn.
        const Quat before = object()->Rotation();
        object()->LookAt(lookAt->Position() + _heading * lookOffset);
        if (!snap) object()->SetRotation(Slerp(before, object()->Rotation(), CatchUp(lookDamping, seconds)));
    }
    return {Position(), object()->Rotation(), fieldOfView};
}

void MixingCamera::Describe(Fields& fields) {
    VirtualCamera::Describe(fields);
    fields("weights", _weights);
}

Shot MixingCamera::Advance(float seconds, bool snap) {
    Shot mixed = VirtualCamera::Advance(seconds, snap);
    float total = 0;
    int index = 0;
    for (SceneObject* child : object()->children()) {
        auto* camera = child->Get<VirtualCamera>();
        if (!camera) continue;
        // Advanced even at weight 0, so that its smoothing is up to date when the weight rises.
        const Shot shot = camera->Advance(seconds, snap);
        // Counted before the test below, so a child with weight 0 keeps its place in the list.
        const float weight = GetWeight(index++);
        if (weight <= 0) continue;
        total += weight;
        // A running average: weights 1, 1 and 2 mix in at 1, 1/2 and 1/2, which leaves shares of
        // 1/4, 1/4 and 1/2. The first share is always 1 and replaces this camera's own shot, which
        // remains only if no weight is positive.
        mixed = Mix(mixed, shot, weight / total);
    }
    return mixed;
}

float MixingCamera::GetWeight(int child) const {
    return child >= 0 && child < std::ssize(_weights) ? _weights[child] : 0;
}

void MixingCamera::SetWeight(int child, float weight) {
    if (child < 0) return;
    // Children skipped over get weight 0.
    if (child >= std::ssize(_weights)) _weights.resize(child + 1);
    _weights[child] = weight;
}

void CameraDirector::Describe(Fields& fields) {
    FIELDS(blendSeconds, cutDistance);
}

void CameraDirector::OnEnable() {
    FrameLoop::On(Phase::Cameras).Add(this, &CameraDirector::Direct);
}

void CameraDirector::OnDisable() {
    FrameLoop::On(Phase::Cameras).Remove(this, &CameraDirector::Direct);
}

void CameraDirector::Direct() {
    VirtualCamera* wanted = BestShot();
    if (!wanted) {
        // The last picture stays in _shown, so a later shot can still blend from it.
        _live = nullptr;
        return;
    }
    const float seconds = Time::Delta();
    // Read only once there is a shot, so a cut requested without one waits for it.
    const bool cut = std::exchange(_cutsNext, false);
    const bool isNew = cut || wanted != _live.get();
    // A new shot snaps into place instead of gliding from wherever it was last left.
    Shot shot = wanted->Advance(seconds, isNew);
    if (isNew) BeginBlend(*wanted, shot, cut);

    if (IsBlending()) {
        // The old shot goes on following, so that a moving target does not run out of the picture meanwhile.
        if (_leaving) _from = _leaving->Advance(seconds, false);
        _blendElapsed += seconds;
        // Ends the blend at once when the shots are too far apart: the mix below then comes out at
        // 1, the new shot alone.
        if (Distance(_from.position, shot.position) > cutDistance) _blendElapsed = _blendLength;
        shot = Mix(_from, shot, glm::smoothstep(0.0f, _blendLength, _blendElapsed));
    }
    // Stored after mixing, so that an interrupting blend starts from what was really on screen.
    _shown = shot;
    object()->SetPose(shot.position, shot.rotation);
    if (Camera* camera = object()->Get<Camera>()) camera->fieldOfView = shot.fieldOfView;
}

void CameraDirector::BeginBlend(VirtualCamera& next, const Shot& nextShot, bool cut) {
    // A blend that interrupts another starts from wherever that one had got to.
    _leaving = IsBlending() ? nullptr : _live.get();
    // Replaced only after the line above has read the old shot.
    _live = &next;
    _from = _shown.value_or(nextShot);
    _blendElapsed = 0;
    // The first picture and a cut have nothing to blend from, so their length is 0. Otherwise the
    // shot's own time goes before the director's.
    _blendLength = _shown && !cut ? next.blendSeconds.value_or(blendSeconds) : 0;
}

}  // namespace quindle
