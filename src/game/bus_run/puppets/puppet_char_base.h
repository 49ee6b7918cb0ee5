// Gives a character a pooled look, with handles on that look's animator and ragdoll. Passengers and tourists build on
// it.
#pragma once

#include "engine/scene/component.h"

namespace quindle {

class Animator;
class Ragdoll;

class PuppetCharBase : public Component {
public:
    // A blast waits for a ragdoll of at least this many bodies.
    static constexpr size_t kMinRagdollBodies = 10;

    // Lets a figure go limp and floppy.
    static void Collapse(Ragdoll& puppet);

    void Describe(Fields& fields) override;
    void OnEnable() override;

    // Takes a look if it has none, and stands it up.
    virtual void InitOutlook();
    // Gives the look back and forgets it.
    virtual void ReleaseOutlook();
    // Whether the ragdoll may take the figure over; one that has fallen stands up when it may not.
    virtual void ActivePuppet(bool use);
    void UpdateSpeed(float value);

protected:
    virtual SceneObject* ApplyOutlook();
    virtual void CycleOutlook(SceneObject* outlook);
    // Attaches the look and finds its animator and ragdoll.
    void InitRelay();
    // Lets go of the look without giving it back.
    SceneObject* ForgetOutlook();

    Ref<SceneObject> _objPuppetChar;
    Ref<Animator> _anmChar;
    Ref<Ragdoll> _puppet;
    // Set by a subclass that calls InitOutlook itself.
    bool _handleInit = false;
    float _sizeOutlook = 1.5f;
};

}  // namespace quindle
