// Shots: a virtual camera draws nothing and only says where the real one should be. The director, on the real camera's
// object, takes the running shot of the highest priority (of equals, the last enabled) and blends over to it. A shot
// is therefore chosen by making its object active.
#pragma once

#include "engine/scene/component.h"

namespace quindle {

struct Shot {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 50;
};

// Which of the followed object's turns carry the camera round with it.
enum class FollowTurn { None, Heading, All };
ENUM_NAMES(FollowTurn, None, Heading, All);

class VirtualCamera : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // Moves on by one frame. With `snap` it goes straight to where it belongs.
    virtual Shot Advance(float seconds, bool snap);

    // Without a target it stands where its object does.
    Ref<SceneObject> follow;
    Vec3 offset;
    FollowTurn turn = FollowTurn::None;
    // Seconds it takes to catch up along each world axis, and with a turn.
    Vec3 damping;
    float turnDamping = 0;
    // Without a target it faces as its object does.
    Ref<SceneObject> lookAt;
    Vec3 lookOffset;  // turned like `offset`
    float lookDamping = 0;

    float fieldOfView = 50;
    int priority = 0;
    // Seconds of the blend to this shot, in place of the director's.
    std::optional<float> blendSeconds;

private:
    Vec3 _anchor;
    Quat _heading;
    Ref<SceneObject> _followed;
};

// A weighted mix of the virtual cameras on its object's children, which the director never picks themselves.
class MixingCamera : public VirtualCamera {
public:
    void Describe(Fields& fields) override;
    Shot Advance(float seconds, bool snap) override;

    // Children are counted in order. At first the first weighs 1 and the others nothing.
    float GetWeight(int child) const;
    void SetWeight(int child, float weight);

private:
    std::vector<float> _weights{1};
};

class CameraDirector : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // The shot being shown or blended to; null when no virtual camera runs.
    VirtualCamera* live() const { return _live; }
    bool IsBlending() const { return _blendElapsed < _blendLength; }
    // The next frame shows the shot that is wanted then, in place and with no blend, even if it is the live one.
    void Cut() { _cutsNext = true; }

    float blendSeconds = 1;
    // A shot farther away than this is cut to: flying there would show nothing but a blur.
    float cutDistance = 150;

private:
    void Direct();
    void BeginBlend(VirtualCamera& next, const Shot& nextShot, bool cut);

    Ref<VirtualCamera> _live;
    Ref<VirtualCamera> _leaving;
    std::optional<Shot> _shown;
    Shot _from;
    float _blendElapsed = 0;
    float _blendLength = 0;
    bool _cutsNext = false;
};

}  // namespace quindle
