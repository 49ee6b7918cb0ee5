/*
 * Each frame it collects the baked positions that are near, in a locked region and in view, sorts
 * them by distance and stands the pool's trees on the nearest. Entry i of _activeTrees holds the
 * position index under pool tree i, so a tree whose index has not changed is left alone. Rotation
 * and size come from noise at the position, so a spot looks the same whichever tree stands there.
 */
#include "game/businesses/island/island_tree_manager.h"

#include "engine/animation/noise.h"
#include "engine/render/camera.h"
#include "game/state/tropical_island_model.h"

namespace quindle {
namespace {

constexpr float kNoiseFrequency = 0.1f;
// Noise from 0 to 1 gives a lean from -22.5 to 22.5 degrees and, with the spread below, a scale
// from 0.8 to 1.2.
constexpr float kLeanDegrees = 45;
constexpr float kScaleSpread = 0.4f;

}  // namespace

REGISTER_COMPONENT(IslandTreeManager);

void IslandTreeManager::Describe(Fields& fields) {
    FIELDS(treeTemplate, visibilityDistance, maxVisibleTrees, cachedPositions, regionIds, _limitRect);
}

void IslandTreeManager::Validate() const {
    Require(cachedPositions.size() == regionIds.size(), "every tree position needs its region");
}

// If the template or the positions are missing, the pool stays empty and OnFrame shows nothing.
void IslandTreeManager::OnStart() {
    if (!treeTemplate) return Log::Error("The island's tree template is not assigned.");
    if (cachedPositions.empty()) {
        return Log::Warning("Tree positions or region IDs not cached. Run 'Cache Tree Positions' in Editor.");
    }
    for (int i = 0; i < maxVisibleTrees; ++i) {
        _treePool.emplace_back(treeTemplate->Instantiate({.parent = object(), .active = false}));
    }
}

void IslandTreeManager::OnFrame() {
    _candidates.clear();
    if (const Camera* camera = Camera::main(); camera && !_treePool.empty()) SelectVisible(*camera);

    const size_t shown = std::min(_candidates.size(), _treePool.size());
    // Hides the trees that were in use last frame and are not needed now. It needs the old length
    // of _activeTrees, so it must run before the resize.
    for (size_t i = shown; i < _activeTrees.size(); ++i) _treePool[i]->SetActive(false);
    // New slots get -1, which equals no index, so the loop below is sure to place and show their
    // trees.
    _activeTrees.resize(shown, -1);
    for (size_t i = 0; i < shown; ++i) {
        const int index = _candidates[i].index;
        if (std::exchange(_activeTrees[i], index) == index) continue;
        const Stance stance = StanceOf(index);
        _treePool[i]->SetPose(cachedPositions[index], stance.rotation);
        _treePool[i]->SetLocalScale(stance.scale);
        _treePool[i]->SetActive(true);
    }
}

void IslandTreeManager::SelectVisible(const Camera& camera) {
    const TropicalIslandModel& island = *TropicalIslandModel::inst();
    const Vec3 eye = camera.Position();
    for (int i = 0; i < std::ssize(cachedPositions); ++i) {
        const float sqrDistance = SqrLength(cachedPositions[i] - eye);
        // The cheap tests come first, so only positions in range and in a locked region are
        // projected.
        if (sqrDistance > visibilityDistance * visibilityDistance) continue;
        if (!island.IsRegionLocked(static_cast<RegionNum>(regionIds[i]))) continue;
        const Vec3 point = camera.WorldToViewport(cachedPositions[i]);
        // A point behind the camera can still project into the rectangle, hence the test of z.
        const bool inView = point.z > 0 && point.x >= _limitRect.x && point.x <= _limitRect.y &&
                            point.y >= _limitRect.z && point.y <= _limitRect.w;
        if (inView) _candidates.push_back({sqrDistance, i});
    }
    // When there are more candidates than trees, the farthest go without. Equal distances fall
    // back to the index, which keeps the order steady.
    std::sort(_candidates.begin(), _candidates.end());
}

// Worked out once for each index and then taken from the cache. Noise of 0.75 gives a lean of
// 11.25 degrees, a turn of 270 and a scale of 1.1.
IslandTreeManager::Stance IslandTreeManager::StanceOf(int index) {
    const auto [stance, isNew] = _transformCache.try_emplace(index);
    if (isNew) {
        const Vec3 position = cachedPositions[index];
        const float noise = PerlinNoise(position.x * kNoiseFrequency, position.z * kNoiseFrequency);
        const float lean = (noise - 0.5f) * kLeanDegrees;
        stance->second = {FromEuler(lean, noise * 360, -lean), 1 + (noise - 0.5f) * kScaleSpread};
    }
    return stance->second;
}

void IslandTreeManager::OnDestroy() {
    for (SceneObject* tree : std::exchange(_treePool, {})) {
        if (tree) tree->Destroy();
    }
    // Cleared along with the pool, because OnFrame uses its length to index the pool.
    _activeTrees.clear();
}

}  // namespace quindle
