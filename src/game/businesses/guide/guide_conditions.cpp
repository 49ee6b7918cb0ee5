// What the tutorial's tree can ask about the game.
#include "engine/behaviour/task.h"
#include "game/businesses/guide/guide_manager.h"
#include "game/businesses/guide/guide_variables.h"
#include "game/park/avatar/porter.h"
#include "game/park/mode/gaming_center.h"
#include "game/park/money/money_matrix.h"
#include "game/park/slots/slot_base.h"
#include "game/state/bus_park_model.h"

namespace quindle {
namespace {

class InGuideEnvironment : public ConditionTask {
public:
    TaskResult OnUpdate() override { return SuccessIf(GamingCenter::isFreeInIlde() && GamingCenter::joinedIdle()); }
};

// Compares the number of levels won.
class CheckGameLv : public ConditionTask {
public:
    void Describe(Fields& fields) override { FIELDS(lv, operation); }
    // The current level is not won yet, hence the minus one: gameLv() 3 gives 2, so LessThan holds
    // against lv 3 but not against lv 2.
    TaskResult OnUpdate() override { return SuccessIf(Holds(BusParkGlobal::gameLv() - 1, operation, lv.Get())); }

private:
    Shared<int> lv;
    Comparison operation = Comparison::LessThan;
};

// One body for both kinds of step: the template takes the id type and the GuideManager query to
// call, and the aliases below fix each pair. The query must be a const member that takes the id by
// value.
template <class Id, bool (GuideManager::*kIsDone)(Id) const>
class StepCondition : public ConditionTask {
public:
    void Describe(Fields& fields) override { FIELDS(guideId, _reverse); }

    TaskResult OnUpdate() override {
        const GuideManager* guide = GuideManager::inst();
        // Comparing with _reverse flips the answer: when reversed, an unfinished step gives false
        // != true, a success. The null check stays outside the flip, so without a manager the task
        // fails in both settings.
        return SuccessIf(guide && (guide->*kIsDone)(guideId.Get()) != _reverse);
    }

private:
    Shared<Id> guideId;
    bool _reverse = false;
};

using HasGuided = StepCondition<GUIDE_ID, &GuideManager::HasFinished>;
using HasDynamicGuided = StepCondition<DynamicGuideId, &GuideManager::HasDynamicGuided>;

// Subclasses answer for one slot in HoldsFor. The reversal is applied here alone, so they must
// return the plain answer.
class SlotCondition : public ConditionTask {
public:
    void Describe(Fields& fields) override { FIELDS(ridesId, revert); }
    TaskResult OnUpdate() override { return SuccessIf(HoldsFor(ridesId.Get()) != revert); }

private:
    virtual bool HoldsFor(int slot) const = 0;

    // A slot number.
    Shared<int> ridesId;
    bool revert = false;
};

class CanUnlockRides : public SlotCondition {
    bool HoldsFor(int slot) const override { return SlotBase::CanFullPayRides(slot); }
};

class HasUnlockedRides : public SlotCondition {
    bool HoldsFor(int slot) const override { return BusParkModel::inst()->HasRidesUnlocked(slot); }
};

class HasMoney : public ConditionTask {
public:
    void Describe(Fields& fields) override { FIELDS(_moneyCnt); }
    // Reaching the amount is enough: 50 held against 50 asked succeeds. Both sides are read anew
    // at each update, so a change while the task runs is noticed.
    TaskResult OnUpdate() override { return SuccessIf(BusParkModel::inst()->money() >= _moneyCnt.Get()); }

private:
    Shared<int> _moneyCnt;
};

class HasStarCnt : public ConditionTask {
public:
    void Describe(Fields& fields) override { FIELDS(_starCnt); }
    TaskResult OnUpdate() override { return SuccessIf(BusParkModel::inst()->starCnt() >= _starCnt.Get()); }

private:
    Shared<int> _starCnt;
};

class HasStarLevel : public ConditionTask {
public:
    void Describe(Fields& fields) override { FIELDS(_starLevel); }
    TaskResult OnUpdate() override { return SuccessIf(BusParkModel::inst()->starLv() >= _starLevel.Get()); }

private:
    Shared<int> _starLevel;
};

class HasMoneyInMoneyMatrix : public ConditionTask {
public:
    void Describe(Fields& fields) override { FIELDS(_hubId); }
    // The pile is looked up once per start, so a pile that appears later counts only from the next
    // start.
    void OnStart() override { _pile = MoneyMatrix::GetMatrix(_hubId); }
    // A hub without a pile counts as one without money.
    TaskResult OnUpdate() override { return SuccessIf(_pile && _pile->cntCurMoney() > 0); }

private:
    MoneyHubID _hubId = MoneyHubID::NONE;
    Ref<MoneyMatrix> _pile;
};

class IsCarrying : public ConditionTask {
public:
    void Describe(Fields& fields) override { FIELDS(porter); }
    // A porter left unset fails like one with empty hands.
    TaskResult OnUpdate() override { return SuccessIf(porter && porter->itemCnt() > 0); }

private:
    Ref<PorterBase> porter;
};

// Ids have no order, so only EqualTo and NotEqualTo can hold.
TaskResult CompareIds(bool areEqual, Comparison operation) {
    // The two ids settle which operator would be true, and only that one succeeds: equal ids with
    // NotEqualTo fail, and LessThan fails whatever the ids are.
    return SuccessIf(operation == (areEqual ? Comparison::EqualTo : Comparison::NotEqualTo));
}

class GuideIdComparison : public ConditionTask {
public:
    void Describe(Fields& fields) override { FIELDS(guideID1, operation, guideID2); }
    TaskResult OnUpdate() override { return CompareIds(guideID1.Get() == guideID2.Get(), operation); }

private:
    SharedGuideID guideID1, guideID2;
    Comparison operation = Comparison::EqualTo;
};

class SlotIdComparison : public ConditionTask {
public:
    void Describe(Fields& fields) override { FIELDS(slotID1, operation, slotID2); }
    TaskResult OnUpdate() override { return CompareIds(slotID1.Get() == slotID2.Get(), operation); }

private:
    SharedSlotID slotID1, slotID2;
    Comparison operation = Comparison::EqualTo;
};

REGISTER_TASK(InGuideEnvironment);
REGISTER_TASK(CheckGameLv);
// The macro needs the aliases: a template argument list written here would be split at its comma.
REGISTER_TASK(HasGuided);
REGISTER_TASK(HasDynamicGuided);
REGISTER_TASK(CanUnlockRides);
REGISTER_TASK(HasUnlockedRides);
REGISTER_TASK(HasMoney);
REGISTER_TASK(HasStarCnt);
REGISTER_TASK(HasStarLevel);
REGISTER_TASK(HasMoneyInMoneyMatrix);
REGISTER_TASK(IsCarrying);
REGISTER_TASK(GuideIdComparison);
REGISTER_TASK(SlotIdComparison);

}  // namespace
}  // namespace quindle
