/*
 * Turns parameters into bone transforms in two steps, time first and bones after. AdvanceAll has
 * each running animator choose a state per layer, clear its triggers, move its playbacks on and
 * raise clip events, which leaves the pose stale. ApplyPose then samples the layers, mixes in the
 * pose being faded from and writes the result relative to each bone's rest. Playbacks point into
 * the controller's own states, so a change of controller must reset them.
 */
#include "engine/animation/animator.h"

namespace quindle {
namespace {

std::vector<Ref<Animator>> animators;

constexpr std::pair<HumanBone, std::string_view> kHumanBones[] = {{HumanBone::Hips, "Hips"},
                                                                  {HumanBone::Head, "Head"},
                                                                  {HumanBone::LeftHand, "HandL"},
                                                                  {HumanBone::RightHand, "HandR"}};

// A clip names the animator's own object by the empty name.
SceneObject* FindBone(SceneObject& root, std::string_view name) {
    return name.empty() ? &root : root.Find(name);
}

}  // namespace

REGISTER_COMPONENT(Animator);
FRAME_STEP(Phase::Animation, &Animator::AdvanceAll);

void Animator::Describe(Fields& fields) {
    fields("controller", _controller)("speed", _speed)("phase", _phase);
}

void Animator::Validate() const {
    for (size_t i = 0; _controller && i < _controller->bones.size(); ++i) {
        const std::string& name = _controller->bones[i].name;
        if (!FindBone(*object(), name)) throw ContentError("there is no bone \"{}\" to animate", name);
    }
}

void Animator::OnEnable() {
    // Disabled animators stay listed until the next AdvanceAll. One switched off and on again
    // before then must not get a second entry, or it would advance twice a frame.
    if (std::ranges::count(animators, this, &Ref<Animator>::get) == 0) animators.emplace_back(this);
}

void Animator::OnDisable() {
    // An animator that is only switched off holds its pose and goes on from there.
    _poseIsStale = false;
    if (object()->IsActive()) return;
    _layers = {};
    _fadeLeft = 0;
    _justEnabled = true;
    _isFollowed = false;
}

void Animator::SetController(AssetRef<AnimController> controller) {
    if (controller == _controller) return;
    // Bones return to rest while the old controller can still tell which parts it wrote. BindBones
    // later takes whatever it finds as rest, so a bone left in mid pose would shift every pose
    // after it.
    WritePose(std::vector<BonePose>(_bones.size()));
    _controller = std::move(controller);
    _bones.clear();
    _parameters.clear();
    _layers = {};
    _fadeLeft = 0;
    _justEnabled = true;
}

void Animator::SetFloat(std::string_view name, float value) {
    const int index = _controller ? _controller->ParameterIndex(name) : -1;
    if (index < 0) return;
    _parameters.resize(_controller->parameters.size());
    _parameters[index] = std::isfinite(value) ? value : 0;
}

float Animator::GetFloat(std::string_view name) const {
    const int index = _parameters.empty() ? -1 : _controller->ParameterIndex(name);
    return index < 0 ? 0 : _parameters[index];
}

// Affects the first layer only and cuts without a fade. The next Advance chooses again, so the
// state stays only if it is then the first that qualifies.
void Animator::Play(std::string_view state, float phase) {
    if (!_controller) return;
    const auto& states = _controller->layers.front();
    const auto found = std::ranges::find(states, state, &AnimState::name);
    if (found == states.end()) return Log::Warning("{} has no animation state \"{}\"", object()->Path(), state);
    _parameters.resize(_controller->parameters.size());
    _layers.front() = {&*found, phase};
    _fadeLeft = 0;
    _poseIsStale = true;
}

std::string_view Animator::stateName() const {
    return _layers.front().state ? std::string_view(_layers.front().state->name) : std::string_view();
}

SceneObject* Animator::Bone(std::string_view name) {
    _isFollowed = true;
    ApplyPose();
    return object()->Find(name);
}

SceneObject* Animator::Bone(HumanBone bone) {
    const auto found = std::ranges::find(kHumanBones, bone, [](const auto& entry) { return entry.first; });
    return found == std::end(kHumanBones) ? nullptr : Bone(found->second);
}

void Animator::AdvanceAll() {
    std::erase_if(animators, [](const Ref<Animator>& animator) { return !animator || !animator->IsRunning(); });
    // An event's listener may enable or destroy animators.
    for (size_t i = 0; i < animators.size(); ++i) {
        if (Animator* animator = animators[i]; animator && animator->IsRunning()) animator->Advance(Time::Delta());
    }
}

void Animator::ApplyAllPoses() {
    for (Animator* animator : animators) {
        if (animator) animator->ApplyPose();
    }
}

void Animator::Advance(float delta) {
    if (!_controller) return;
    _parameters.resize(_controller->parameters.size());
    // Both layers choose before the triggers are cleared, so one trigger can start a state in
    // each.
    for (size_t layer = 0; layer < _layers.size(); ++layer) ChooseState(_controller->layers[layer], _layers[layer]);
    for (int trigger : _controller->triggers) _parameters[trigger] = 0;
    _justEnabled = false;
    _fadeLeft -= delta;

    for (Playback& playback : _layers) AdvanceState(playback, delta * _speed);
    // A listener may have disabled this animator, and OnDisable then cleared the mark; setting it
    // again would move bones that should hold still.
    _poseIsStale = IsRunning();
    if (_isFollowed || (_controller && !_controller->lazy)) ApplyPose();
}

bool Animator::Holds(const AnimState& state) const {
    return std::ranges::all_of(state.conditions, [this](const AnimState::Condition& condition) {
        using enum AnimState::Condition::Test;
        const float value = _parameters[condition.parameter];
        if (condition.test == Less) return value < condition.value;
        if (condition.test == Greater) return value > condition.value;
        return (value == condition.value) == (condition.test == Equal);
    });
}

// States are tried in order, so an earlier one interrupts a later one as soon as it qualifies. One
// with a trigger qualifies while the trigger is set, or while it is playing with cycles left;
// setting the trigger again restarts it.
void Animator::ChooseState(const std::vector<AnimState>& states, Playback& playback) {
    const auto triggered = [this](const AnimState& state) { return state.trigger >= 0 && _parameters[state.trigger]; };
    const auto found = std::ranges::find_if(states, [&](const AnimState& state) {
        const bool unfinished = &state == playback.state && playback.cycles < state.times;
        return (state.trigger < 0 || triggered(state) || unfinished) && Holds(state);
    });
    const AnimState* next = found == states.end() ? nullptr : &*found;
    if (next == playback.state && !(next && triggered(*next))) return;

    // The sample includes any fade still running, so an interrupted fade goes on from the mixed
    // pose. It needs its own vector because SamplePose reads _fadeFrom. `next` and the old state
    // are not both null here, as that case returned above.
    if (!_justEnabled) {
        std::vector<BonePose> shown;
        SamplePose(shown);
        _fadeFrom = std::move(shown);
        _fadeLeft = _fadeTime = (next ? next : playback.state)->fade;
    }
    playback = {next, _justEnabled && next && next->trigger < 0 ? _phase : 0};
}

void Animator::AdvanceState(Playback& playback, float delta) {
    if (!playback.state) return;
    const AnimState::Blend blend = playback.state->BlendFor(_parameters);
    const AnimClip& leading = blend.weight < 0.5f ? blend.low : blend.high;
    const float from = playback.cycles;
    // Both clips share one cycle count, with a rate mixed from theirs: lengths 1 and 0.5 at weight
    // 0.5 give 1.5 cycles a second, so a delta of 0.02 adds 0.03.
    const float to = from + delta * Lerp(1 / blend.low.length, 1 / blend.high.length, blend.weight);
    const bool endless = leading.loop && playback.state->trigger < 0;
    // Stored before events are raised, so that a listener's Play is not overwritten. A state with
    // a trigger counts on past 1 for ChooseState to compare with `times`.
    playback.cycles = endless ? Wrap(to, 1) : to;
    if (leading.events.empty()) return;

    // A listener may swap the controller, and the clip must outlive that.
    const AssetRef<AnimController> keep = _controller;
    for (const AnimClip::Event& event : leading.events) {
        // For a loop, the first time at or after `from` that the event falls due. `to` is
        // unwrapped, which covers the seam: phase 0.1 and `from` 0.95 give ceil(0.85) = 1, so it
        // is due at 1.1 and raised if `to` is 1.15.
        const float due = leading.loop ? event.phase + std::ceil(from - event.phase) : event.phase;
        if (due >= from && due < to) onEvent(event.name);
    }
}

void Animator::SamplePose(std::vector<BonePose>& pose) const {
    static std::vector<BonePose> other;
    pose.assign(_controller->bones.size(), {});
    for (const Playback& playback : _layers) {
        if (!playback.state) continue;
        const AnimState::Blend blend = playback.state->BlendFor(_parameters);
        // Copied before the low clip changes the pose, so both clips start from the layer below
        // and a bone that neither moves stays as it was.
        if (blend.weight > 0) other = pose;
        blend.low.Sample(playback.cycles, pose);
        if (blend.weight == 0) continue;
        blend.high.Sample(playback.cycles, other);
        for (size_t i = 0; i < pose.size(); ++i) pose[i].BlendTowards(other[i], blend.weight);
    }
    if (_fadeLeft <= 0) return;
    // The old pose's share, falling from 1 to 0: with _fadeTime 0.15 and 0.075 left it is 0.5.
    const float weight = glm::smoothstep(0.0f, _fadeTime, _fadeLeft);
    for (size_t i = 0; i < pose.size(); ++i) pose[i].BlendTowards(_fadeFrom[i], weight);
}

void Animator::ApplyPose() {
    if (!std::exchange(_poseIsStale, false) || !_controller) return;
    if (_bones.empty()) BindBones();
    static std::vector<BonePose> pose;
    SamplePose(pose);
    WritePose(pose);
}

void Animator::BindBones() {
    for (const AnimController::Bone& bone : _controller->bones) {
        // A bone that is not found still gets an entry, because _bones, the pose and the
        // controller's bones are matched by index.
        BoundBone& bound = _bones.emplace_back(BoundBone{FindBone(*object(), bone.name), {}});
        if (SceneObject* found = bound.object) {
            bound.rest = {found->LocalPosition(), found->LocalRotation(), found->LocalScale()};
        }
    }
}

void Animator::WritePose(const std::vector<BonePose>& pose) {
    for (size_t i = 0; i < _bones.size(); ++i) {
        SceneObject* bone = _bones[i].object;
        if (!bone) continue;
        const AnimController::Bone& uses = _controller->bones[i];
        const BonePose& rest = _bones[i].rest;
        if (uses.moves) bone->SetLocalPosition(rest.position + pose[i].position);
        if (uses.turns) bone->SetLocalRotation(rest.rotation * pose[i].rotation);
        if (uses.scales) bone->SetLocalScale(rest.scale * pose[i].scale);
    }
}

}  // namespace quindle
