/*
 * Plans a walk with an A* search over a square grid laid on the ground. The constructor gathers
 * the colliders that could stop or catch the body; Plan searches from cell to cell, then drops the
 * cells a straight line can skip. Cells are surveyed when first asked about and remembered, so a
 * planner describes the scene at one moment, and it keeps bare pointers to the colliders. Make a
 * new one, and plan with it at once, whenever the scene has moved on.
 */
#include "drive/walk_planner.h"

#include <queue>

#include "engine/navigation/path_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "foundation/base/vector_extensions.h"
#include "game/businesses/island/tropical_island_manager.h"
#include "game/park/money/money_matrix.h"
#include "game/park/money/park_cfo.h"
#include "game/park/posts/bus_toller.h"

namespace quindle::drive {
namespace {

constexpr float kCellSize = 0.35f;
constexpr float kClearance = 0.55f;
constexpr float kWaistHeight = 0.8f;
// Multiplies the length of a step onto avoided ground: 0.35 counts as 4.2, so a detour wins unless
// it is far longer.
constexpr float kAvoidedCost = 12;
// Anything wider is an area to pass through, not a post.
constexpr float kWidestPost = 8;
constexpr size_t kMostCells = 200'000;
// The two ends may lie closer to an obstacle than the way between them.
constexpr float kLooseEnds = 0.7f;

// Cells are centred on multiples of 0.35: x = 1.2 gives 3.43, so cell 3, whose centre PointOf puts
// at 1.05.
std::pair<int, int> CellOf(Vec3 point) {
    return {std::lround(point.x / kCellSize), std::lround(point.z / kCellSize)};
}

Vec3 PointOf(std::pair<int, int> cell) {
    return Vec3(cell.first, 0, cell.second) * kCellSize;
}

bool Touches(const Collider& collider, Vec3 point) {
    const Vec3 waist = point + kUp * kWaistHeight;
    return Distance(collider.ClosestPoint(waist), waist) < kClearance;
}

// Whether walking through this trigger might open a window or seat the avatar.
bool IsPost(const Collider& trigger) {
    const SceneObject& object = *trigger.object();
    const Vec3 size = trigger.bounds().size();
    return std::max(size.x, size.z) < kWidestPost && !object.Get<PathAgent>() && !object.Get<MoneyMatrix>() &&
           !object.Get<IInvestment>() && !object.Get<BusToller>();
}

// Whether a trigger on this layer hears the body or a collider on one of its parts, such as the point at its feet.
bool HearsAnyOf(const SceneObject& body, int layer) {
    return Physics::LayersMeet(body.layer, layer) || std::ranges::any_of(body.children(), [&](const SceneObject* part) {
               return part->IsActive() && part->Get<Collider>() && Physics::LayersMeet(part->layer, layer);
           });
}

bool IsLocked(Vec3 point) {
    auto* island = TropicalIslandManager::inst();
    return island && island->IsPosLocked(point);
}

}  // namespace

WalkPlanner::WalkPlanner(const SceneObject& body, Vec3 goal) : _start(Flat(body.Position())), _goal(Flat(goal)) {
    for (const auto& object : Scene::Objects()) {
        if (!object->IsActive() || object->IsInside(&body)) continue;
        const bool meetsBody = Physics::LayersMeet(body.layer, object->layer);
        if (!meetsBody && !HearsAnyOf(body, object->layer)) continue;
        for (const auto& component : object->components()) {
            const auto* collider = dynamic_cast<const Collider*>(component.get());
            // Solid things count only when the body's own layer meets theirs; a layer met just by
            // one of its parts matters for triggers alone.
            if (!collider || !collider->IsRunning() || (!meetsBody && !collider->isTrigger())) continue;
            // A post that the goal itself touches is no obstacle, since the walk is meant to end
            // on it.
            if (collider->isTrigger() && (!IsPost(*collider) || Touches(*collider, _goal))) continue;
            const Bounds box = collider->bounds();
            _obstacles.push_back({collider, Bounds::Around(box.center(), box.extents() + kClearance)});
        }
    }
}

std::vector<Vec3> WalkPlanner::Plan() {
    if (IsLocked(_goal)) return {};
    const std::vector<Cell> cells = Search(CellOf(_start), CellOf(_goal));
    if (cells.empty()) return {};

    std::vector<Vec3> corners;
    Vec3 from = _start;
    // When the line from the last corner to the next cell is not clear, the present cell becomes a
    // corner. The goal is added as given, not as its cell's centre, and is the sole corner when
    // both ends share a cell.
    for (size_t i = 1; i + 1 < cells.size(); ++i) {
        if (!IsClearBetween(from, PointOf(cells[i + 1]))) from = corners.emplace_back(PointOf(cells[i]));
    }
    corners.push_back(_goal);
    return corners;
}

std::vector<WalkPlanner::Cell> WalkPlanner::Search(Cell from, Cell to) {
    struct Visit {
        float cost;
        Cell previous;
    };
    using Candidate = std::pair<float, Cell>;
    std::map<Cell, Visit> visits{{from, {0, from}}};
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
    open.emplace(0, from);

    while (!open.empty() && open.top().second != to && visits.size() < kMostCells) {
        const Cell cell = open.top().second;
        open.pop();
        for (const auto& [dx, dz] : {Cell{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
            const Cell next{cell.first + dx, cell.second + dz};
            const Ground ground = GroundAt(next);
            if (ground == Ground::Blocked) continue;
            // Reads the cost from visits, not the queue, where a cell may stand more than once
            // with an outdated, higher estimate.
            const float cost = visits[cell].cost +
                               Distance(PointOf(cell), PointOf(next)) * (ground == Ground::Free ? 1 : kAvoidedCost);
            const auto [known, isNew] = visits.try_emplace(next, Visit{cost, cell});
            if (!isNew && known->second.cost <= cost) continue;
            known->second = {cost, cell};
            // The straight distance never exceeds the real cost, as free ground costs its length
            // and avoided ground more, so the way found is the cheapest once the goal reaches the
            // top.
            open.emplace(cost + Distance(PointOf(next), PointOf(to)), next);
        }
    }
    // If the limit on cells ended the search, the goal may still have been reached, by a way that
    // need not be the cheapest.
    if (!visits.contains(to)) return {};

    std::vector<Cell> cells{to};
    while (cells.back() != from) cells.push_back(visits[cells.back()].previous);
    std::ranges::reverse(cells);
    return cells;
}

bool WalkPlanner::IsClearBetween(Vec3 from, Vec3 to) {
    const float length = Distance(from, to);
    for (float along = 0; along < length; along += kCellSize / 2) {
        if (GroundAt(CellOf(Lerp(from, to, along / length))) != Ground::Free) return false;
    }
    return true;
}

WalkPlanner::Ground WalkPlanner::GroundAt(Cell cell) {
    const auto [entry, isNew] = _surveyed.try_emplace(cell);
    if (isNew) {
        const Vec3 point = PointOf(cell);
        const bool isAtAnEnd = std::min(Distance(point, _start), Distance(point, _goal)) < kLooseEnds;
        // Relies on the order Free, Avoided, Blocked: near either end, min turns Blocked into
        // Avoided and leaves Free alone; elsewhere the survey stands.
        entry->second = std::min(Survey(point), isAtAnEnd ? Ground::Avoided : Ground::Blocked);
    }
    return entry->second;
}

WalkPlanner::Ground WalkPlanner::Survey(Vec3 point) const {
    for (const Vec3& side : {kRight, -kRight, kForward, -kForward}) {
        if (IsLocked(point + side * kClearance)) return Ground::Blocked;
    }
    Ground ground = Ground::Free;
    for (const Obstacle& obstacle : _obstacles) {
        if (!obstacle.reach.Contains(point + kUp * kWaistHeight) || !Touches(*obstacle.collider, point)) continue;
        if (!obstacle.collider->isTrigger()) return Ground::Blocked;
        // Goes on looking, because a solid obstacle later in the list still blocks the cell.
        ground = Ground::Avoided;
    }
    return ground;
}

}  // namespace quindle::drive
