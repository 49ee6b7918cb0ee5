// Covers the land that is not bought with woods: a fixed pool of trees follows the camera over the baked positions.
#pragma once

#include "engine/scene/template.h"

namespace quindle {

class Camera;

class IslandTreeManager : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    struct Stance {
        Quat rotation;
        float scale = 1;
    };
    struct Candidate {
        float sqrDistance;
        int index;

        auto operator<=>(const Candidate&) const = default;
    };

    void SelectVisible(const Camera& camera);
    Stance StanceOf(int index);

    AssetRef<Template> treeTemplate;
    float visibilityDistance = 50;
    int maxVisibleTrees = 500;
    // Baked by the cook.
    std::vector<Vec3> cachedPositions;
    std::vector<int> regionIds;
    // The part of the viewport that gets trees: x from x to y, and y from z to w.
    Vec4 _limitRect{0, 1, 0, 1};

    std::vector<Ref<SceneObject>> _treePool;
    // What the first trees of the pool stand on now, nearest first.
    std::vector<int> _activeTrees;
    std::vector<Candidate> _candidates;
    std::unordered_map<int, Stance> _transformCache;
};

}  // namespace quindle
