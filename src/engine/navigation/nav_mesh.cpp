/*
 * Gathers the footprints of the scene into one walkable mesh and keeps the crowd that lives on it.
 * Enabling a NavMesh only makes it the current one; the work waits until crowd() is first called,
 * by NearestPoint or by a path agent. That call turns each footprint into a world outline, sorts
 * it into ground, obstacles or tagged areas, and builds once from what it finds.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/navigation/crowd.h"
#include "engine/scene/scene.h"

namespace quindle {
namespace {

constexpr int kCircleCorners = 12;
constexpr int kLastAreaTag = 15;

NavMesh* currentMesh = nullptr;

}  // namespace

REGISTER_COMPONENT(NavGround);
REGISTER_COMPONENT(NavObstacle);
REGISTER_COMPONENT(NavArea);
REGISTER_COMPONENT(NavMesh);

void NavFootprint::Describe(Fields& fields) {
    fields("size", _size)("radius", _radius)("outline", _outline)("center", _center);
}

std::vector<Vec2> NavFootprint::WorldOutline() const {
    std::vector<Vec2> outline = _outline;
    // An outline wins over a radius, and a radius over the size. The circle's corners lie on its
    // rim, so its sides cut slightly inside: with radius 1 their middles are about 0.97 from the
    // centre.
    if (outline.empty() && _radius > 0) {
        for (int i = 0; i < kCircleCorners; ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / kCircleCorners;
            outline.push_back(Vec2(std::cos(angle), std::sin(angle)) * _radius);
        }
    } else if (outline.empty()) {
        const Vec2 half = _size / 2.f;
        outline = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    }
    for (Vec2& point : outline) {
        // The centre is added in local space, so it turns and scales with the object. The
        // resulting height is dropped, as the mesh is flat.
        const Vec3 world = object()->ToWorld({point.x + _center.x, 0, point.y + _center.y});
        point = {world.x, world.z};
    }
    return outline;
}

void NavArea::Describe(Fields& fields) {
    NavFootprint::Describe(fields);
    fields("areaTag", _areaTag);
}

void NavArea::Validate() const {
    Require(_areaTag >= 1 && _areaTag <= kLastAreaTag, "area tags run from 1 to 15");
}

NavMesh* NavMesh::current() {
    return currentMesh;
}

void NavMesh::Describe(Fields& fields) {
    fields("cellSize", _cellSize)("clearance", _clearance)("maxAgents", _maxAgents);
}

void NavMesh::Validate() const {
    Require(_cellSize > 0 && _maxAgents > 0, "cellSize and maxAgents must be above 0");
}

void NavMesh::OnEnable() {
    currentMesh = this;
}

void NavMesh::OnDisable() {
    // Another mesh may have been enabled since, and it must stay current.
    if (currentMesh == this) currentMesh = nullptr;
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point) {
    return crowd() ? crowd()->NearestPoint(point) : std::nullopt;
}

const std::shared_ptr<Crowd>& NavMesh::crowd() {
    // The flag is set before the build, so a scene without walkable land is searched and reported
    // once, not on every call. It also means that footprints added or moved afterwards have no
    // effect on the mesh.
    if (std::exchange(_isBuilt, true)) return _crowd;

    WalkableMeshInput input;
    input.height = Position().y;
    input.cellSize = _cellSize;
    input.clearance = _clearance;
    for (const auto& object : Scene::Objects()) {
        for (const auto& component : object->components()) {
            const auto* footprint = dynamic_cast<const NavFootprint*>(component.get());
            if (!footprint) continue;
            if (const auto* area = dynamic_cast<const NavArea*>(footprint)) {
                input.taggedAreas.push_back({area->WorldOutline(), area->areaTag()});
            } else {
                // Whatever is neither an area nor ground counts as an obstacle, including a new
                // kind of footprint that gets no case here.
                auto& outlines = dynamic_cast<const NavGround*>(footprint) ? input.ground : input.obstacles;
                outlines.push_back(footprint->WorldOutline());
            }
        }
    }
    if (WalkableMesh mesh = BuildWalkableMesh(input)) {
        _crowd = std::make_shared<Crowd>(std::move(mesh), _maxAgents);
    } else {
        Log::Error("{} has no walkable ground", object()->Path());
    }
    return _crowd;
}

}  // namespace quindle
