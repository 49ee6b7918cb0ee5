// Plays a controller's clips on the named objects below its own (docs/animation.md). Game code only sets parameters;
// the controller picks the state. Parameters outlast hiding; states start afresh each time the animator is enabled.
#pragma once

#include "engine/animation/anim_controller.h"
#include "engine/scene/component.h"

namespace quindle {

// The places on a person that hold things.
enum class HumanBone { Hips = 0, Head = 10, LeftHand = 17, RightHand = 18 };

class Animator : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnEnable() override;
    void OnDisable() override;

    const AssetRef<AnimController>& controller() const { return _controller; }
    // Another controller starts with all parameters cleared.
    void SetController(AssetRef<AnimController> controller);
    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    // A parameter that the controller does not use is ignored, and reads as 0.
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    // Holds for one frame: a trigger that no state takes is forgotten.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }

    // Jumps into a state, at a share of its cycle.
    void Play(std::string_view state, float phase = 0);
    // Empty while there is none.
    std::string_view stateName() const;

    // A bone in its present pose, or null. Somebody follows it from now on, so the figure is posed every frame.
    SceneObject* Bone(std::string_view name);
    SceneObject* Bone(HumanBone bone);
    // Brings the bones up to date. A lazy controller's bones are otherwise posed only for drawing.
    void ApplyPose();
    // For the renderer.
    static void ApplyAllPoses();
    // For the frame loop.
    static void AdvanceAll();

    // Raised with the name of each clip event that is passed.
    Delegate<void(const std::string&)> onEvent;

private:
    struct Playback {
        const AnimState* state = nullptr;
        // Cycles since the state began.
        float cycles = 0;
    };
    struct BoundBone {
        Ref<SceneObject> object;
        BonePose rest;
    };

    void Advance(float delta);
    bool Holds(const AnimState& state) const;
    void ChooseState(const std::vector<AnimState>& states, Playback& playback);
    void AdvanceState(Playback& playback, float delta);
    void BindBones();
    void WritePose(const std::vector<BonePose>& pose);
    void SamplePose(std::vector<BonePose>& pose) const;

    AssetRef<AnimController> _controller;
    float _speed = 1;
    // Where in its cycle the first state starts, so that neighbours do not move in step.
    float _phase = 0;

    std::vector<float> _parameters;
    std::array<Playback, AnimController::kLayerCount> _layers;
    std::vector<BoundBone> _bones;
    std::vector<BonePose> _fadeFrom;
    float _fadeLeft = 0;
    float _fadeTime = 0;
    bool _justEnabled = true;
    bool _poseIsStale = false;
    bool _isFollowed = false;
};

}  // namespace quindle
