// The level as the bot sees it in one frame: the boxes that matter to the flying bus, and how they move.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace quindle::drive {

class Course {
public:
    struct Obstacle {
        Ref<Collider> collider;
        Bounds bounds;
        Vec3 velocity{0};
        // Otherwise it only costs a passenger.
        bool wrecks = false;
    };

    // Reads the level that is in the scene.
    Course();
    // Once a frame: follows the obstacles, and forgets those that can do no more harm.
    void Watch();

    std::vector<Obstacle> obstacles;
    std::vector<Bounds> takeOffs;
    // Only those where somebody waits.
    std::vector<Bounds> stations;
    std::vector<Vec3> stars;
    Bounds finish;
    // Where along the finish the passengers have the shortest walk.
    float gateX = 0;
};

}  // namespace quindle::drive
