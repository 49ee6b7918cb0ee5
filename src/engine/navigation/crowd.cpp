#include "engine/navigation/crowd.h"

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>
#include <glm/gtc/type_ptr.hpp>

namespace quindle {
namespace {

constexpr int kMaxSearchNodes = 4096;
constexpr int kMaxPathPolygons = 255;  // what a crowd member's corridor holds
constexpr float kSearchHeight = 100.f;
constexpr std::array kSearchRadii = {1.f, 8.f, 64.f, 1024.f};
constexpr uint16_t kAllTags = 0xffff;

// Detour shoves overlapping members apart. With next to no body they never overlap; separation spaces them out.
constexpr float kBodyRadius = 0.01f;
constexpr float kBodyHeight = 2.f;
constexpr float kGridRadius = 0.6f;
constexpr float kAccelerationPerSpeed = 8.f;
constexpr float kShortcutRange = 30.f;
constexpr int kUpdatesPerShortcut = 12;

struct MeshPoint {
    dtPolyRef polygon = 0;
    glm::vec3 position{};
};

dtQueryFilter FilterOf(uint16_t tagMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(tagMask);
    return filter;
}

std::optional<MeshPoint> FindNearest(const dtNavMeshQuery& query, glm::vec3 point, const dtQueryFilter& filter) {
    for (float radius : kSearchRadii) {
        const glm::vec3 reach(radius, kSearchHeight, radius);
        MeshPoint found;
        query.findNearestPoly(&point.x, &reach.x, &filter, &found.polygon, &found.position.x);
        // A polygon whose bounds only touch the search box may hide a nearer one outside it.
        if (found.polygon && glm::length(glm::vec2(found.position.x - point.x, found.position.z - point.z)) <= radius) {
            return found;
        }
    }
    return std::nullopt;
}

}  // namespace

Crowd::Crowd(WalkableMesh mesh, int capacity)
    : _mesh(std::move(mesh)), _query(std::make_unique<dtNavMeshQuery>()), _crowd(std::make_unique<dtCrowd>()) {
    _query->init(_mesh.get(), kMaxSearchNodes);
    _crowd->init(capacity, kGridRadius, _mesh.get());
}

Crowd::~Crowd() = default;

std::optional<glm::vec3> Crowd::NearestPoint(glm::vec3 point) const {
    const auto found = FindNearest(*_query, point, FilterOf(kAllTags));
    return found ? std::optional(found->position) : std::nullopt;
}

std::optional<Crowd::Member> Crowd::Join(glm::vec3 position, float personalSpace) {
    const auto start = NearestPoint(position);
    if (!start) return std::nullopt;
    dtCrowdAgentParams params{};
    params.radius = kBodyRadius;
    params.height = kBodyHeight;
    params.collisionQueryRange = personalSpace;
    params.pathOptimizationRange = kShortcutRange;
    params.updateFlags = DT_CROWD_SEPARATION;
    const Member member = _crowd->addAgent(&start->x, &params);
    return member >= 0 ? std::optional(member) : std::nullopt;
}

void Crowd::Leave(Member member) {
    _crowd->removeAgent(member);
}

// The path is planned here and now: Detour's own request queue would keep a throng waiting for many frames.
glm::vec3 Crowd::Route(Member member, glm::vec3 goal, uint16_t tagMask) {
    dtCrowdAgent& agent = *_crowd->getEditableAgent(member);
    const dtQueryFilter filter = FilterOf(tagMask);
    const auto end = FindNearest(*_query, goal, filter);
    std::array<dtPolyRef, kMaxPathPolygons> path;
    int length = 0;
    if (end) {
        _query->findPath(agent.corridor.getFirstPoly(), end->polygon, agent.npos, &end->position.x, &filter,
                         path.data(), &length, kMaxPathPolygons);
    }
    if (length == 0) {
        _crowd->resetMoveTarget(member);
        return PositionOf(member);
    }

    agent.targetRef = path[length - 1];
    _query->closestPointOnPoly(agent.targetRef, &end->position.x, agent.targetPos, nullptr);
    agent.corridor.setCorridor(agent.targetPos, path.data(), length);
    agent.targetState = DT_CROWDAGENT_TARGET_VALID;
    agent.targetReplan = false;
    agent.targetReplanTime = 0;
    // Shortcuts are looked for over every area, so only members that may go everywhere take them.
    agent.params.pathOptimizationRange = tagMask == kAllTags ? kShortcutRange : 0;
    return glm::make_vec3(agent.targetPos);
}

void Crowd::SetPace(Member member, float speed, float shyness) {
    dtCrowdAgentParams& params = _crowd->getEditableAgent(member)->params;
    params.maxSpeed = speed;
    params.maxAcceleration = speed * kAccelerationPerSpeed;
    params.separationWeight = speed * shyness;
    // Looking for a shortcut costs a ray over the mesh, so the members take turns.
    const bool hasTurn = (member + _updates) % kUpdatesPerShortcut == 0 && params.pathOptimizationRange > 0;
    params.updateFlags = static_cast<unsigned char>(DT_CROWD_SEPARATION | (hasTurn ? DT_CROWD_OPTIMIZE_VIS : 0));
}

glm::vec3 Crowd::PositionOf(Member member) const {
    return glm::make_vec3(_crowd->getAgent(member)->npos);
}

void Crowd::Update(float seconds) {
    _crowd->update(seconds, nullptr);
    ++_updates;
}

}  // namespace quindle
