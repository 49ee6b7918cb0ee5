// The tutorial's camera flights.
#pragma once

#include "engine/render/camera.h"

namespace quindle {

// TODO: the flights.
class GuideCamProbe : public Component {
public:
    // Whether the point is seen well inside the screen, clear of its edges and of the bars above and below.
    static bool IsTargetInScreen(Vec3 target) {
        if (!Camera::main()) return false;
        const Vec3 seen = Camera::main()->WorldToViewport(target);
        const float fromTop = 1 - seen.y;
        return seen.z > 0 && seen.x >= 0.1f && seen.x < 0.9f && fromTop >= 0.2f && fromTop < 0.8f;
    }
};

}  // namespace quindle
