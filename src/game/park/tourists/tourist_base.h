// What tourists and fake tourists share: a behaviour tree that decides, a path agent that walks and an animated look.
#pragma once

#include "foundation/scene_tools/zenk_tagger.h"

namespace quindle {

class BehaviourTree;
class PathAgent;
class TouristActor;

class TouristBase : public ZenkTagger {
public:
    // Speeds up every tourist; see Tourist::ChangeSpeedMulti.
    static inline float GlobalMulti = 1;

    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnAfterMovement() override;
    void OnDisable() override;
    void OnDestroy() override;

    TouristActor* outlook() const { return _outlook; }
    // As measured after the last movement.
    float speed() const { return _speed; }
    void UpdateDesireSpeed();
    // Where its walk will end, or where it stands.
    Vec3 PosHeadedFor() const;

protected:
    Ref<PathAgent> _moverAI;
    Ref<BehaviourTree> _btAI;
    Ref<TouristActor> _outlook;

private:
    Vec2 _rangeSpeed{2, 3};
    float _speed = 0;
};

}  // namespace quindle
