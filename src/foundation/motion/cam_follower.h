// A plain camera rig: CamFollower keeps its object at an offset from a target, and CamZoomers tween a further offset
// in and out. The game's own scenes use virtual cameras instead.
#pragma once

#include "engine/tween/tween.h"
#include "foundation/base/singleton.h"

namespace quindle {

class CamFollower;

class CamZoomer : public Component {
public:
    // A zoomer on a new object of its own that takes both zoom offsets back to zero.
    static CamZoomer* Zeroer(Ease ease, float dur);

    void Zooming(CamFollower* cam);
    void Stop();

    void Describe(Fields& fields) override { FIELDS(pos, rot, dur, ease, tlTgt, _zeroOffset); }

    Vec3 pos;
    Vec3 rot;
    float dur = 0.2f;
    Ease ease = Ease::Linear;
    // A new target for the rig, if any.
    Ref<SceneObject> tlTgt;

private:
    // Clears the rig's resting offsets.
    bool _zeroOffset = false;
    Tween _twZoomingPos;
    Tween _twZoomingRot;
};

class CamFollower : public SingletonMonoBase<CamFollower> {
public:
    // One step. It runs by itself after each frame's movement unless useHandleFollow is set.
    void Following();
    void Zooming(CamZoomer* zoomer);
    // Takes over another camera's pose without a jump.
    void SyncCam2Zooming(const SceneObject* tfCam);

    void Describe(Fields& fields) override;
    void OnAfterMovement() override;

    Ref<SceneObject> player;
    bool isFollower = true;
    bool useHandleFollow = false;
    Vec3 offsetStandPos;
    Vec3 offsetStandRotate;
    Vec3 posZooming;
    Vec3 rotZooming;
    // The smoothing time in seconds; the position is set directly unless it is above 0.
    float smoothZoomingSpeed = -1;

private:
    Vec3 smoothVelocity;
    Ref<CamZoomer> _curZoomer;
};

}  // namespace quindle
