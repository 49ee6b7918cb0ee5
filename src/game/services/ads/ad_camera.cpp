/*
 * Takes the camera of its own object on waking and keeps it in a static reference, so callers need
 * no instance; a later AdCamera replaces the earlier one's camera.
 */
#include "game/services/ads/ad_camera.h"

#include "engine/render/camera.h"

namespace quindle {

REGISTER_COMPONENT(AdCamera);

Vec3 AdCamera::CvtPos2Screen(Vec3 worldPos) {
    return _mainCamera ? _mainCamera->WorldToScreen(worldPos) : worldPos;
}

void AdCamera::OnWake() {
    _mainCamera = object()->Get<Camera>();
}

}  // namespace quindle
