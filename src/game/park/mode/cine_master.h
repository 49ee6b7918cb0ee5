// Chooses the shot: keeps exactly one virtual camera of the scene active, and gives the main camera its culling mask.
#pragma once

#include "foundation/base/singleton.h"

namespace quindle {

class VirtualCamera;

// The place of a camera in the CineMaster's list.
enum class CineCameraId {
    IDLE,
    BUS,
    GUIDE,
    BALLOON_STORE,
    HAT_STORE,
    COLA_WORKER,
    TOILET_PORTER,
    FIRE_TRUCK,
    ENDING,
    QUINDLE
};
ENUM_NAMES(CineCameraId, IDLE, BUS, GUIDE, BALLOON_STORE, HAT_STORE, COLA_WORKER, TOILET_PORTER, FIRE_TRUCK, ENDING,
           QUINDLE);

class CineMaster : public SingletonMonoBase<CineMaster> {
public:
    CineCameraId curCamera() const { return _curCamera; }
    // Null while that place is empty.
    VirtualCamera* camera(CineCameraId id) const;

    void Change(CineCameraId id);
    // As Change, but the next frame shows the new shot in place, with no blend from the old: a change of mode must
    // not drag the old world into the new one's first frames.
    void CutTo(CineCameraId id);
    // Puts another camera into that place first.
    void Change(CineCameraId id, VirtualCamera* vcam);
    void Follow2(CineCameraId id, SceneObject* target, SceneObject* lookAt = nullptr);
    void ValidateCamera();
    uint32_t FetchCullingMaskInVM(const SceneObject* cameraObject) const;

    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    std::vector<Ref<VirtualCamera>> _arrCameras;
    uint32_t _defaultCullingMask = ~0u;
    CineCameraId _curCamera = CineCameraId::IDLE;
    bool _hasInit = false;
};

// A trigger that changes the shot when a camera probe enters it.
class CineSwitcher : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_cam2); }
    void OnTriggerEnter(Collider& other) override;

private:
    CineCameraId _cam2 = CineCameraId::IDLE;
};

// On a virtual camera's object: the layers that its shot shows.
class CineCullingMaskProbe : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(cullingMask); }

    uint32_t cullingMask = ~0u;
};

}  // namespace quindle
