/*
 * Sorts the level's colliders by tag into the boxes and points that the flight planner reads. The
 * constructor takes them all once; afterwards Watch refreshes only the obstacles. It gets their
 * velocity from the shift of their boxes since the last call, so it must run once for each step of
 * kDefaultDelta.
 */
#include "drive/bot/course.h"

#include "engine/scene/scene.h"
#include "game/bus_run/flow/level_info.h"
#include "game/bus_run/passengers/bus_station.h"

namespace quindle::drive {
namespace {

// Anything faster has jumped back to the beginning of its lane.
constexpr float kMaxObstacleSpeed = 60;

}  // namespace

Course::Course() {
    const LevelInfo* level = Scene::FindFirst<LevelInfo>();
    Require(level, "there is no level to play");
    // The chain files a collider in one list at most, and a tag wins over a BusStation.
    for (Collider* collider : level->object()->GetAllInChildren<Collider>()) {
        const SceneObject& object = *collider->object();
        if (object.HasTag(ZenkTags::Enemy) || object.HasTag(ZenkTags::EnemyCar)) {
            obstacles.push_back({collider, collider->bounds(), Vec3(0), object.HasTag(ZenkTags::EnemyCar)});
        } else if (object.HasTag(ZenkTags::TakeOff)) {
            takeOffs.push_back(collider->bounds());
        } else if (object.HasTag(ZenkTags::Star)) {
            stars.push_back(object.Position());
        } else if (object.HasTag(ZenkTags::Finish)) {
            finish = collider->bounds();
            // The first child marks the gate, so the finish must have one.
            gateX = object.children().front()->Position().x;
        } else if (const auto* station = object.Get<BusStation>(); station && station->cntPassengers > 0) {
            stations.push_back(collider->bounds());
        }
    }
}

void Course::Watch() {
    // Goes first, because the loop below dereferences every collider that is left.
    std::erase_if(obstacles, [](const Obstacle& each) {
        return !each.collider || !each.collider->IsRunning() || each.collider->object()->HasTag(ZenkTags::Untagged);
    });
    for (Obstacle& obstacle : obstacles) {
        const Bounds before = std::exchange(obstacle.bounds, obstacle.collider->bounds());
        const Vec3 velocity = (obstacle.bounds.center() - before.center()) / Time::kDefaultDelta;
        // After a jump the old velocity stays, while the box is already the new one.
        if (Length(velocity) < kMaxObstacleSpeed) obstacle.velocity = velocity;
    }
}

}  // namespace quindle::drive
