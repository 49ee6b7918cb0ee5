// Stars that spin in the air until a collector pulls them in, and the manager that moves and counts them.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "foundation/base/singleton.h"

namespace quindle {

class StarItem : public Component {
public:
    static constexpr int ROT_SPEED = 180;
    static constexpr float STAR_HEIGHT = 0.3f;
    static constexpr float TIME_TO_SUCKER = 0.5f;

    static void BatchBeSucked(std::span<StarItem* const> stars, SceneObject* tfFly2);
    static void Tick4Sucker();
    static void Tick4Rotate();

    void OnStart() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;

    float size() const { return STAR_HEIGHT; }
    // Pops up, then flies into the collector. Only the first call counts.
    void BeSucked(SceneObject* tfSucker);

private:
    void BeginFlight();
    void Fly();

    static inline Vec3 _rotStarItem{0};
    static std::vector<Ref<StarItem>> _lstStarItems;
    static std::vector<Ref<StarItem>> _lstStarSucking;

    Ref<SceneObject> _tfSucker;
    Tween _tlMove;
    Tween _tlRot;
    bool _isCollected = false;
    float _timePassed = -1;
};

class StarManager : public SingletonMonoBase<StarManager> {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

    void InitializeLevel(int totalCount);
    void RecordStarCollection();
    float GetCollectionProgress() const;

    Delegate<void(int)> OnStarCollected;
    Delegate<void()> OnAllStarsCollected;

private:
    int _collectedStarsCount = 0;
    int _totalStarsCount = 0;
};

// The pieces from which an air-landing level can be put together.
struct LevelAssets {
    std::vector<AssetRef<Template>> airports, staticObstacles, dynamicObstacles, environment, stars;

    void Describe(Fields& fields) { FIELDS(airports, staticObstacles, dynamicObstacles, environment, stars); }
};

}  // namespace quindle
