// The two markers of the tutorial that do something by themselves. The GuideManager shows and hides them.
#pragma once

#include "engine/scene/component.h"
#include "game/state/guide_id.h"

namespace quindle {

// The arrow at the player's feet, which points the way while the target is out of sight.
class PlayerGuidePointer : public Component {
public:
    void Guide2Pos(Vec3 target);

    void Describe(Fields& fields) override { FIELDS(_objArrow, _minDistance); }
    void Validate() const override { Require(_objArrow, "it needs its arrow"); }
    void OnAfterMovement() override;

private:
    Ref<SceneObject> _objArrow;
    float _minDistance = 2;
    Vec3 _target{0};
};

// A trigger that finishes a step when the player walks in.
class PlayerTrapor : public Component {
public:
    void SetGuideId(GUIDE_ID id) { _guideId = id; }

    void Describe(Fields& fields) override { FIELDS(_guideId); }
    void OnTriggerEnter(Collider& other) override;

private:
    GUIDE_ID _guideId = GUIDE_ID::NONE;
};

}  // namespace quindle
