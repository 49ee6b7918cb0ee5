// Detour's crowd on one walkable mesh. Private to navigation: NavMesh owns one, and path agents hold places in it.
//
// Members only lean away from each other and never block, so nobody can be stuck behind a queue or in a throng.
#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>

#include "engine/navigation/walkable_mesh.h"

class dtCrowd;
class dtNavMeshQuery;

namespace quindle {

class Crowd {
public:
    using Member = int;

    Crowd(WalkableMesh mesh, int capacity);
    ~Crowd();

    std::optional<glm::vec3> NearestPoint(glm::vec3 point) const;

    // Adds a standing member at the walkable point nearest to `position`. None when the crowd is full.
    std::optional<Member> Join(glm::vec3 position, float personalSpace);
    void Leave(Member member);

    // Plans a path over the areas of `tagMask` and returns its end, the reachable point nearest to `goal`.
    glm::vec3 Route(Member member, glm::vec3 goal, uint16_t tagMask);
    // `shyness` is the share of its speed, below 1, that the member spends on keeping clear of others.
    void SetPace(Member member, float speed, float shyness);
    glm::vec3 PositionOf(Member member) const;

    void Update(float seconds);

private:
    WalkableMesh _mesh;
    std::unique_ptr<dtNavMeshQuery> _query;
    std::unique_ptr<dtCrowd> _crowd;
    int _updates = 0;
};

}  // namespace quindle
