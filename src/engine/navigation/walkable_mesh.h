// A flat walkable mesh, built with Recast from outlines on the ground. Private to navigation: NavMesh owns one.
#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

class dtNavMesh;

namespace quindle {

// A closed outline of (x, z) world points; it may be concave.
using GroundOutline = std::vector<glm::vec2>;

struct WalkableMeshInput {
    struct TaggedArea {
        GroundOutline outline;
        int tag = 0;
    };
    std::vector<GroundOutline> ground;
    std::vector<GroundOutline> obstacles;
    std::vector<TaggedArea> taggedAreas;
    float height = 0;
    float cellSize = 0.3f;
    float clearance = 0.3f;  // kept free along every edge
};

struct DetourMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};
using WalkableMesh = std::unique_ptr<dtNavMesh, DetourMeshDeleter>;

// Each polygon's flags are the bit of its area tag. Empty when nothing is walkable.
WalkableMesh BuildWalkableMesh(const WalkableMeshInput& input);

}  // namespace quindle
