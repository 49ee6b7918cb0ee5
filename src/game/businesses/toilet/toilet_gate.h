// The toilet's entrance: a short queue, a checker that waits for a free cubicle, and an attendant who never leaves.
#pragma once

#include "game/park/rides/conductor_sits.h"
#include "game/park/rides/finite_queuer.h"
#include "game/park/rides/ticket_checker.h"

namespace quindle {

class ToiletSeator;

class ToiletQueuer : public FiniteQueuer {
public:
    static constexpr int kDesignCnt = 6;

    void OnStart() override;
    void OnFrame() override { ChangeDesignCnt(kDesignCnt); }
};

class ToiletTicketChecker : public TicketChecker {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnTriggerEnter(Collider& other) override;
    void TouristCheckIn(Tourist* tourist) override;

private:
    Ref<ToiletSeator> _seator;
};

class ToiletConductor : public Conductor {
public:
    void Move2Sit(SceneObject*) override { OnDuty(); }
};

class ToiletConductorSit : public ConductorSitBase {};

// The ground on which tourists who are kept waiting show their distress.
class ToiletArea : public Component {
public:
    void OnTriggerEnter(Collider& other) override { Mark(other, true); }
    void OnTriggerExit(Collider& other) override { Mark(other, false); }

private:
    static void Mark(const Collider& other, bool inside);
};

}  // namespace quindle
