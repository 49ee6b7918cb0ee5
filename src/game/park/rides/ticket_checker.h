// The trigger at the head of a queue. It admits one tourist per cooldown, and only while a worker is at its post: its
// collider is on exactly while it is ready, so a tourist who is already standing in it enters anew.
#pragma once

#include "engine/scene/component.h"
#include "foundation/base/delegate_def.h"

namespace quindle {

class TicketGate;
class Tourist;

// Bit numbers of the reasons why a checker is off.
enum class CheckerLazyState {
    ON_DUTY,  // nobody is
    CD,
    MAX = 31,
};

class TicketChecker : public Component {
public:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    void Init(TicketGate* gate, calleeSceneObject2Void::Handler onChecked);

    bool hasConductor() const;
    // The first tourist is admitted one cooldown later.
    virtual void OnDuty(float secCooldown);
    virtual void OffDuty();

    // Admits the object's tourist if this is the gate that it chose.
    void Checking(SceneObject* touristObject);
    virtual void TouristCheckIn(Tourist* tourist);
    void Cooldown();
    void OnWakeUp();
    void UpdateLazyState(CheckerLazyState reason, bool lazy);

    // Raised with the object of each admitted tourist. The gate hears it first.
    calleeSceneObject2Void OnTicketChecked;

private:
    void UpdateCollider();

    float _secCooldown = 0;
    Ref<TicketGate> _gateBelong2;
    int _markLazy = 1 << static_cast<int>(CheckerLazyState::ON_DUTY);
    Ref<Collider> _cldChecker;
};

}  // namespace quindle
