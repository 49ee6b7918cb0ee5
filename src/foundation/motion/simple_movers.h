// Two components that move their object with no help from code.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace quindle {

// Copies another object's pose after each frame's movement, while that object is active.
class GlobalSyncer : public Component {
public:
    void SetAlign(SceneObject* target) { _tgtAlign2 = target; }

    void Describe(Fields& fields) override { FIELDS(_tgtAlign2, _ignoreScale); }
    void OnAfterMovement() override;

private:
    Ref<SceneObject> _tgtAlign2;
    bool _ignoreScale = false;
};

// Loops between two local positions at an even speed.
class AutoMover : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(from, to, duration, loopType); }
    void Validate() const override { Require(duration > 0, "duration must be above 0"); }
    void OnStart() override;
    void OnEnable() override { _tlTweener.Play(); }
    void OnDisable() override { _tlTweener.Pause(); }
    void OnDestroy() override { _tlTweener.Kill(); }

    Vec3 from;
    Vec3 to;
    float duration = 1;
    Looping loopType = Looping::Restart;

private:
    Tween _tlTweener;
};

}  // namespace quindle
