/*
 * Each shot has a numbered place in a list of cameras, and a change of shot records the wanted
 * place, then brings the scene into line with it. ValidateCamera does that second step: it
 * switches the camera objects on or off and takes the main camera's culling mask from the probe on
 * the chosen one. Until OnStart has run, Change only records the place.
 */
#include "game/park/mode/cine_master.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "foundation/base/list_extensions.h"
#include "foundation/base/tags_and_layers.h"

namespace quindle {

REGISTER_COMPONENT(CineMaster);
REGISTER_COMPONENT(CineSwitcher);
REGISTER_COMPONENT(CineCullingMaskProbe);

void CineMaster::Describe(Fields& fields) {
    FIELDS(_arrCameras, _defaultCullingMask, _curCamera);
    SingletonMonoBase::Describe(fields);
}

void CineMaster::OnStart() {
    _hasInit = true;
    ValidateCamera();
}

VirtualCamera* CineMaster::camera(CineCameraId id) const {
    // A negative id turns into a huge size_t here, so the one comparison below rejects it too.
    const auto index = static_cast<size_t>(id);
    return index < _arrCameras.size() ? _arrCameras[index].get() : nullptr;
}

void CineMaster::Change(CineCameraId id) {
    _curCamera = id;
    if (_hasInit) ValidateCamera();
}

void CineMaster::CutTo(CineCameraId id) {
    Change(id);
    Camera* main = Camera::main();
    if (auto* director = main ? main->object()->Get<CameraDirector>() : nullptr) director->Cut();
}

void CineMaster::Change(CineCameraId id, VirtualCamera* vcam) {
    // Once replaced, the old camera is no longer in the list, and ValidateCamera could not switch
    // it off.
    if (VirtualCamera* old = camera(id)) old->object()->SetActive(false);
    SafeAddAt(_arrCameras, static_cast<int>(id), vcam);
    Change(id);
}

void CineMaster::Follow2(CineCameraId id, SceneObject* target, SceneObject* lookAt) {
    VirtualCamera* vcam = camera(id);
    if (!vcam) return;
    vcam->follow = target;
    if (lookAt) vcam->lookAt = lookAt;
}

// An empty place matches no camera, so all of them go off and the default mask applies.
void CineMaster::ValidateCamera() {
    VirtualCamera* wanted = camera(_curCamera);
    for (VirtualCamera* vcam : _arrCameras) {
        if (vcam) vcam->object()->SetActive(vcam == wanted);
    }
    if (Camera* main = Camera::main()) main->cullingMask = FetchCullingMaskInVM(wanted ? wanted->object() : nullptr);
}

uint32_t CineMaster::FetchCullingMaskInVM(const SceneObject* cameraObject) const {
    const auto* probe = cameraObject ? cameraObject->Get<CineCullingMaskProbe>() : nullptr;
    return probe ? probe->cullingMask : _defaultCullingMask;
}

void CineSwitcher::OnTriggerEnter(Collider& other) {
    if (other.object()->HasTag(ZenkTags::CamProbe)) CineMaster::inst()->Change(_cam2);
}

}  // namespace quindle
