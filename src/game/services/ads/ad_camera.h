// Keeps the camera of its object for the mediation, which needs it to place native ads in the world.
#pragma once

#include "engine/scene/component.h"

namespace quindle {

class Camera;

class AdCamera : public Component {
public:
    // Null while there is none.
    static Camera* FetchMainCamera() { return _mainCamera; }
    // Without a camera the position comes back as it is.
    static Vec3 CvtPos2Screen(Vec3 worldPos);

    void OnWake() override;

private:
    static inline Ref<Camera> _mainCamera;
};

}  // namespace quindle
