/*
 * Runs a figure that waits outside the gate and gives up once its time is over. FakeTourist sets a
 * deadline, places the figure's waiting spot and object in the behaviour tree's variables, and
 * turns emotions into animator flags. The tasks here are how the tree reaches it: one condition
 * asks whether the deadline has passed, the others switch the emotion. The delay is shared by all
 * fake tourists, so their departures are spread out.
 */
#include "game/park/tourists/fake_tourist.h"

#include "engine/behaviour/behaviour_tree.h"
#include "engine/core/random.h"
#include "foundation/base/msg_type.h"
#include "game/park/mode/gaming_center.h"
#include "game/park/rides/rides_manager.h"
#include "game/park/tourists/tourist_actor.h"

namespace quindle {
namespace {

constexpr float kLeastStayAfterLast = 3;
constexpr float kMostStayAfterLast = 5;

class FakeAIShouldLeave : public ConditionTask {
public:
    void OnAwake() override { _tourist = object()->Get<FakeTourist>(); }
    TaskResult OnUpdate() override { return SuccessIf(_tourist && _tourist->ShouldLeave()); }

private:
    Ref<FakeTourist> _tourist;
};

class FakeAIEmo : public Task {
public:
    void Describe(Fields& fields) override { FIELDS(typeEmo); }
    void OnStart() override {
        if (auto* tourist = object()->Get<FakeTourist>()) tourist->PlayEmo(typeEmo);
    }

    FakeAIEmoType typeEmo = FakeAIEmoType::SAD;
};

class FakeAIDisappointed : public Task {
public:
    void OnStart() override {
        if (auto* tourist = object()->Get<FakeTourist>()) tourist->PlayEmo(FakeAIEmoType::PEEP);
    }
};

REGISTER_TASK(FakeAIShouldLeave);
REGISTER_TASK(FakeAIEmo);
REGISTER_TASK(FakeAIDisappointed);

}  // namespace

REGISTER_COMPONENT(FakeTourist);

void FakeTourist::OnWake() {
    TouristBase::OnWake();
    MsgType::ENTER_PARK.Add(this, &FakeTourist::StartWaiting);
}

// Not before the player can see it: it wakes with the scene, a whole bus run before the park is entered.
void FakeTourist::StartWaiting() {
    // ENTER_PARK and OnEnable both lead here, in either order. A deadline already set stays, so a
    // second call neither moves it nor lengthens the shared delay.
    if (_time2Leave || !IsRunning() || !GamingCenter::joinedIdle()) return;
    // Starting from 0, the first figure waits 3 to 5 seconds, the second 6 to 10 and the third 9
    // to 15.
    delay2Leave += Random::Range(kLeastStayAfterLast, kMostStayAfterLast);
    _time2Leave = Time::Now() + delay2Leave;
}

void FakeTourist::OnEnable() {
    StartWaiting();
    TouristBase::OnEnable();
    // The figure has to exist before its object is handed to the tree below.
    if (!_outlook->objAnm()) _outlook->Born();
    if (const RidesManager* rides = RidesManager::inst())
        _btAI->SetVariable(NAME_WAITTING, rides->RdmPosInGateWaitingArea());
    _btAI->SetVariable(NAME_OBJ_ANM, _outlook->objAnm());
}

void FakeTourist::PlayEmo(FakeAIEmoType type) {
    _outlook->isPeep(type == FakeAIEmoType::PEEP);
    _outlook->isSad(type == FakeAIEmoType::SAD);
}

}  // namespace quindle
