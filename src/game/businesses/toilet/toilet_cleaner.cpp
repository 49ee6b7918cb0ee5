/*
 * Brings paper to cubicles that have run out, with the work split between a small state and a
 * behaviour tree. ToiletCleaner holds the state, and the tasks further down let the tree read and
 * change it. Init puts the cleaner at its rest point and hands the tree its variables before it
 * switches the tree on. From then on the picker task calls CheckWorkState while the state is Idle,
 * and the other tasks test the state, set it, compare the number of carried rolls or turn the
 * body.
 */
#include "game/businesses/toilet/toilet_cleaner.h"

#include "engine/behaviour/behaviour_tree.h"
#include "engine/navigation/path_agent.h"
#include "foundation/base/transform_extensions.h"
#include "foundation/scene_tools/behavior_manager.h"
#include "game/businesses/toilet/toilet_apartment.h"
#include "game/businesses/toilet/toilet_rides.h"
#include "game/park/avatar/porter.h"

namespace quindle {

REGISTER_COMPONENT(ToiletCleaner);
REGISTER_COMPONENT(ToiletCleanerMarkPoint);

void ToiletCleaner::Describe(Fields& fields) {
    FIELDS(_speed, _porter);
}

void ToiletCleaner::Validate() const {
    Require(_porter && object()->Get<PathAgent>() && object()->Get<BehaviourTree>(),
            "it needs a carrier, and a PathAgent and a BehaviourTree beside it");
}

void ToiletCleaner::OnWake() {
    _agent = object()->Get<PathAgent>();
    _tree = object()->Get<BehaviourTree>();
}

// A tree that has not been through Init lacks its variables, so only an initialised cleaner
// switches it on here.
void ToiletCleaner::OnEnable() {
    if (_hasInit) _tree->SetEnabled(true);
}

void ToiletCleaner::OnDisable() {
    if (_tree) _tree->SetEnabled(false);
}

void ToiletCleaner::OnStart() {
    if (auto* manager = ZenkBehaviorManager::inst()) manager->AddBalanceTree(_tree);
}

void ToiletCleaner::OnDestroy() {
    if (auto* manager = ZenkBehaviorManager::inst()) manager->RemoveBalanceTree(_tree);
}

void ToiletCleaner::OnAfterMovement() {
    // The carrier is told 0 whenever the agent may not move, whatever velocity the agent still
    // reports.
    _porter->UpdateSpeed(_agent->canMove() ? Length(_agent->velocity()) : 0);
}

void ToiletCleaner::Init(SceneObject* objRest, SceneObject* objUtility) {
    SyncGlobalPosAndFacing(object(), objRest);
    _workState = ToiletCleanerState::Idle;
    _tree->SetVariable("speed", _speed);
    _tree->SetVariable("objRest", objRest);
    _tree->SetVariable("objUtility", objUtility);
    _tree->SetEnabled(true);
    _hasInit = true;
}

int ToiletCleaner::itemCnt() const {
    return _porter->itemCnt();
}

// Leaves a busy cleaner alone, and an idle one too while no active cubicle lacks paper. With empty
// hands the errand is to collect; with rolls left from before, say 2, it is to deliver at once.
void ToiletCleaner::CheckWorkState() {
    const ToiletRides* toilet = ToiletRides::inst();
    if (_workState != ToiletCleanerState::Idle || toilet->toiletNeedPaperCnt() == 0) return;
    if (itemCnt() == 0) {
        _workState = ToiletCleanerState::CollectToiletPaper;
    } else {
        _workState = ToiletCleanerState::SendToiletPaper;
        // The count above was not 0 and rests on the same test over the same cubicles, so this
        // lookup finds one. A cleaner sent to collect gets no cubicle from this call.
        _tree->SetVariable("objToilet", toilet->GetOneToiletSendPaper()->enterObj());
    }
}

// The tasks of its tree.
namespace {

constexpr int kFramesBetweenLooks = 10;

// Tasks that use this must run in a tree whose object carries a ToiletCleaner.
ToiletCleaner& CleanerOf(const Task& task) {
    return *task.object()->Get<ToiletCleaner>();
}

// Whether there is an errand to run.
class ToiletCleanerWorkPicker : public ConditionTask {
public:
    TaskResult OnUpdate() override {
        ToiletCleaner& cleaner = CleanerOf(*this);
        // Limits the search to one look in 10 frames: a look at frame 100 puts the next at 110 or
        // later.
        if (cleaner.workState() == ToiletCleanerState::Idle && Time::FrameCount() >= _nextLook) {
            _nextLook = Time::FrameCount() + kFramesBetweenLooks;
            cleaner.CheckWorkState();
        }
        // Read after the look, so an errand found in this tick succeeds in this tick.
        return SuccessIf(cleaner.workState() != ToiletCleanerState::Idle);
    }

private:
    decltype(Time::FrameCount()) _nextLook = 0;
};

class CheckToiletCleanerState : public ConditionTask {
public:
    void Describe(Fields& fields) override { FIELDS(state); }
    TaskResult OnUpdate() override { return SuccessIf(CleanerOf(*this).workState() == state); }

    ToiletCleanerState state = ToiletCleanerState::Idle;
};

// The picker looks for work only in the Idle state, so a finished errand must be set back to Idle
// before the next one can be chosen.
class ChangeToiletCleanerState : public Task {
public:
    void Describe(Fields& fields) override { FIELDS(state); }
    void OnStart() override { CleanerOf(*this).SetWorkState(state); }

    ToiletCleanerState state = ToiletCleanerState::Idle;
};

class CheckToiletPaperCnt : public ConditionTask {
public:
    void Describe(Fields& fields) override { FIELDS(operation, iCompare); }
    TaskResult OnUpdate() override { return SuccessIf(Holds(CleanerOf(*this).itemCnt(), operation, iCompare)); }

    Comparison operation = Comparison::LessThan;
    int iCompare = 0;
};

class SyncRotationAction : public Task {
public:
    void Describe(Fields& fields) override { FIELDS(targetObj); }
    // Copies the facing once, when the task starts; without a target the rotation stays as it is.
    void OnStart() override {
        if (const SceneObject* target = targetObj.Get()) object()->SetRotation(target->Rotation());
    }

    ObjectValue targetObj;
};

REGISTER_TASK(ToiletCleanerWorkPicker);
REGISTER_TASK(CheckToiletCleanerState);
REGISTER_TASK(ChangeToiletCleanerState);
REGISTER_TASK(CheckToiletPaperCnt);
REGISTER_TASK(SyncRotationAction);

}  // namespace
}  // namespace quindle
