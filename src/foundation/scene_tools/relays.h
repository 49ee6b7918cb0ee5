// Two small components that pass on what happens to their own object.
#pragma once

#include "engine/scene/component.h"

namespace quindle {

// Shows another object while this component runs, or, reverted, while it does not.
class ActiveChain : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_objTail, _revert); }
    void OnEnable() override { ShowTail(!_revert); }
    void OnDisable() override { ShowTail(_revert); }

private:
    void ShowTail(bool show);

    Ref<SceneObject> _objTail;
    bool _revert = false;
};

// Lets an owner on another object hear of this object's trigger.
class TriggerDelegate : public Component {
public:
    void OnTriggerEnter(Collider& other) override { onTriggerEnter(other); }
    void OnTriggerStay(Collider& other) override { onTriggerStay(other); }
    void OnTriggerExit(Collider& other) override { onTriggerExit(other); }

    Delegate<void(Collider&)> onTriggerEnter;
    Delegate<void(Collider&)> onTriggerStay;
    Delegate<void(Collider&)> onTriggerExit;
};

}  // namespace quindle
