// The posts that keep a ticket checker working.
#pragma once

#include "game/park/rides/service_sit_base.h"
#include "game/state/guide_id.h"
#include "game/state/park_ids.h"

namespace quindle {

class TicketChecker;

// While it is staffed its checker is on duty, and each ticket counts as a service.
class ConductorSitBase : public ServiceSitBase {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    void OnDuty(WaiterBase* worker) override;
    void LeaveDuty() override;
    void LazyDuty() override;
    void ServiceDone() override;
    void OnTicketCut(SceneObject*) { ServiceDone(); }

protected:
    Ref<TicketChecker> _checker;

private:
    void CloseChecker();
};

// Staffed by the first worker who walks in.
class ConductorSit : public ConductorSitBase {
public:
    void OnTriggerEnter(Collider& other) override { WalkIn(other); }
    void OnTriggerExit(Collider& other) override { WalkOut(other); }

protected:
    bool IsTakenByPlayer() const { return dynamic_cast<PlayerConductor*>(conductor()) != nullptr; }
};

// A post of the park gate. It tells the tutorial when the player takes it.
class GateConductorSit : public ConductorSit {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

    bool isOnDuty() const { return conductor() != nullptr; }

private:
    int _slotId = SlotId::NONE;
};

// Finishes a step of the tutorial when the player takes it.
class GuideConductorSit : public ConductorSit {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

private:
    GUIDE_ID _guideId = GUIDE_ID::NONE;
    // Must be finished first.
    GUIDE_ID _preGuide = GUIDE_ID::NONE;
};

}  // namespace quindle
