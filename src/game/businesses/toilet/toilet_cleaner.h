// The hired cleaner. This chooses its next errand, its tree (trees/toilet_cleaner) walks it there, and the rolls change
// hands by contact.
#pragma once

#include "engine/scene/component.h"

namespace quindle {

class BehaviourTree;
class PathAgent;
class PorterBase;

enum class ToiletCleanerState { Idle, CollectToiletPaper, SendToiletPaper };
ENUM_NAMES(ToiletCleanerState, Idle, CollectToiletPaper, SendToiletPaper);

class ToiletCleaner : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnAfterMovement() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The rest point must lie outside the utility room's trigger, which serves only those who walk in.
    void Init(SceneObject* objRest, SceneObject* objUtility);
    // An idle cleaner looks for an errand.
    void CheckWorkState();

    ToiletCleanerState workState() const { return _workState; }
    void SetWorkState(ToiletCleanerState state) { _workState = state; }
    int itemCnt() const;

private:
    float _speed = 3;
    Ref<PorterBase> _porter;

    Ref<PathAgent> _agent;
    Ref<BehaviourTree> _tree;
    ToiletCleanerState _workState = ToiletCleanerState::Idle;
    bool _hasInit = false;
};

// Marks a place for a cleaner's tree.
class ToiletCleanerMarkPoint : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(tfItemCont); }

    Ref<SceneObject> tfItemCont;
};

}  // namespace quindle
