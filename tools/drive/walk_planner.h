// Finds the avatar a way over the ground as it is now: round solid things and locked land, and, where it can, round
// the posts and pads that would stop it on the way.
#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"

namespace quindle::drive {

class WalkPlanner {
public:
    WalkPlanner(const SceneObject& body, Vec3 goal);

    // The corners of the way, ending at the goal; none when there is no way.
    std::vector<Vec3> Plan();

private:
    using Cell = std::pair<int, int>;
    enum class Ground { Free, Avoided, Blocked };
    struct Obstacle {
        const Collider* collider;
        Bounds reach;
    };

    Ground GroundAt(Cell cell);
    Ground Survey(Vec3 point) const;
    std::vector<Cell> Search(Cell from, Cell to);
    bool IsClearBetween(Vec3 from, Vec3 to);

    Vec3 _start;
    Vec3 _goal;
    std::vector<Obstacle> _obstacles;
    std::map<Cell, Ground> _surveyed;
};

}  // namespace quindle::drive
