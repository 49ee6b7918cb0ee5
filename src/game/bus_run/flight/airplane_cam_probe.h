// The camera's side of a flight.
#pragma once

#include "engine/animation/curve.h"
#include "foundation/base/singleton.h"

namespace quindle {

class Camera;
class MixingCamera;
class RenderTarget;

// Stands in for whichever bus is flying, so that the scene's cameras have one thing to follow, and mixes a near shot
// with a far one by the bus's speed.
class AirplaneCamProbe : public SingletonMonoBase<AirplaneCamProbe> {
public:
    void Describe(Fields& fields) override;
    void Validate() const override { Require(_camMix, "the probe needs a mixing camera"); }

    void ApplyProbe(SceneObject* tf) { _tfAirplane = tf; }
    void ReleaseProbe(SceneObject* tf);
    // Ignored for any bus but the one followed.
    void SyncAirplaneInfo(SceneObject* tf, float speedRatio);

private:
    Ref<MixingCamera> _camMix;
    Curve _curve;
    Ref<SceneObject> _tfAirplane;
};

// Has a camera draw depths into a texture that every material can read.
class DepthTextureSampler : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override { Require(_cameraDepth && _rtDepth, "it needs a camera and a texture"); }
    void OnStart() override;

private:
    Ref<Camera> _cameraDepth;
    AssetRef<RenderTarget> _rtDepth;
};

}  // namespace quindle
