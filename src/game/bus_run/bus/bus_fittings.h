// Small things that make a bus feel physical: the tilt on a hit, swaying poles, and wreckage that sinks.
#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace quindle {

// Knocks its object sideways and lets it swing back.
class HitShaker : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_curveShake, _duration); }

    void PlayShake();

private:
    Curve _curveShake{Ease::OutQuad};
    float _duration = 0.5f;
    Tween _tlShaker;
};

// The tip of a pole, which lags behind its foot and leans with it. It leaves the bus's hierarchy, but not its lifetime.
class FixedPoleInertiaProbe : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

    Vec3 upInertia() const { return _upInertia; }

private:
    Ref<SceneObject> _tfTarget;  // the parent, when not set
    Vec3 _offset{0};
    float MAX_FOLLOW_DIST = 2;
    float _speedFollow = 0.2f;
    Curve _curveFollow;
    Vec3 _upInertia{0, 1, 0};
};

// Slows a piece of wreckage once it is under water.
class SinkRigidProbe : public Component {
public:
    void OnFrame() override;

private:
    bool _isSinking = false;
};

// Takes an object out of the hierarchy, yet has it destroyed together with the parent that it leaves.
void DetachButDieWithParent(SceneObject& object);

}  // namespace quindle
