/*
 * Copies the followed bus's pose onto the probe and turns its speed into the weights of two
 * cameras. A separate component publishes a camera's depth texture to the shaders.
 */
#include "game/bus_run/flight/airplane_cam_probe.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/virtual_camera.h"
#include "foundation/base/transform_extensions.h"

namespace quindle {

REGISTER_COMPONENT(AirplaneCamProbe);
REGISTER_COMPONENT(DepthTextureSampler);

void AirplaneCamProbe::Describe(Fields& fields) {
    SingletonMonoBase::Describe(fields);
    FIELDS(_camMix, _curve, _tfAirplane);
}

void AirplaneCamProbe::ReleaseProbe(SceneObject* tf) {
    // If another bus has taken the probe in the meantime, a late release by the old one must not
    // clear it.
    if (_tfAirplane == tf) _tfAirplane = nullptr;
}

void AirplaneCamProbe::SyncAirplaneInfo(SceneObject* tf, float speedRatio) {
    if (_tfAirplane != tf) return;
    SyncGlobalPosAndFacing(object(), tf);
    const float far = _curve.Evaluate(speedRatio);
    // The weights add up to 1: a curve value of 0.25 gives the near shot 0.75 and the far one
    // 0.25.
    _camMix->SetWeight(0, 1 - far);
    _camMix->SetWeight(1, far);
}

void DepthTextureSampler::Describe(Fields& fields) {
    FIELDS(_cameraDepth, _rtDepth);
}

void DepthTextureSampler::OnStart() {
    ShaderGlobals::inst()->SetTexture("_CameraDepthTexture", _rtDepth);
    _cameraDepth->target = _rtDepth;
    _cameraDepth->drawsDepth = true;
}

}  // namespace quindle
