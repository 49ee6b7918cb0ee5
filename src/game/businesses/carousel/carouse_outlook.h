// The carousel's look: a turning platform with one bobbing horse for each seat that has been bought.
#pragma once

#include "foundation/base/delegate_def.h"
#include "game/park/rides/rides_outlook.h"

namespace quindle {

class CarouseOutlook : public RidesOutlook {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;
    void UpdateSitCnt(int cntUnlock) override;
    // The carousel keeps its own pace, even in a fire.
    void ValidateAnmSpeed() override {}

private:
    float _standRotSpeed = 0;
    float _curRotY = 0;
    Ref<SceneObject> _tfRot;
    std::vector<Ref<SceneObject>> _arrObjHorse;
};

// Rises and sinks in step with every other horse of its offset.
class CarouseHorse : public Component {
public:
    static constexpr float SPEED = 2;

    static void OnAnmTick(float seconds);

    void Describe(Fields& fields) override { FIELDS(_offSet, _tfHorse); }
    void OnStart() override { Add2OptimizeCache(); }
    void OnDestroy() override { RemoveCache(); }

private:
    void Add2OptimizeCache() { _dictSetLocalY[_offSet].Add(this, &CarouseHorse::SetHeight); }
    void RemoveCache() { _dictSetLocalY[_offSet].Remove(this, &CarouseHorse::SetHeight); }
    void SetHeight(float height);

    static inline const Vec2 _rangeY{-1.4f, 0.2f};
    static inline float _timePassed = 0;
    static inline std::map<float, calleeFloat2Void> _dictSetLocalY;

    float _offSet = 0;
    Ref<SceneObject> _tfHorse;
};

}  // namespace quindle
