// What the tutorial's tree can do: mark steps, place the markers, fly the camera and show things off.
#include "engine/behaviour/task.h"
#include "game/businesses/guide/guide_cam_probe.h"
#include "game/businesses/guide/guide_manager.h"
#include "game/businesses/guide/guide_variables.h"
#include "game/park/avatar/park_player.h"
#include "game/park/money/money_matrix.h"
#include "game/park/slots/slot_base.h"
#include "game/state/bus_park_model.h"

namespace quindle {
namespace {

using enum TaskResult;

// Fails in a scene that has no manager.
class GuideAction : public Task {
public:
    // Final, so that a subclass can't skip the check: it writes Act and may rely on having a
    // manager.
    TaskResult OnUpdate() final { return GuideManager::inst() ? Act(*GuideManager::inst()) : Failure; }

private:
    // Running keeps the task going and brings another call; Success or Failure ends it.
    virtual TaskResult Act(GuideManager& guide) = 0;
};

class InitGuide : public GuideAction {
    TaskResult Act(GuideManager& guide) override {
        guide.Prepare4NewGuide();
        return Success;
    }
};

// Unlike InitGuide, which prepares once and succeeds, this prepares again on every update and
// holds its branch until all guides are finished.
class Wait4Guide : public GuideAction {
    TaskResult Act(GuideManager& guide) override {
        guide.Prepare4NewGuide();
        return guide.HasAllGuideFinished() ? Success : Running;
    }
};

// The step and the upload flag that starting and finishing have in common. Both tasks do their
// work in a single update.
class StepAction : public GuideAction {
public:
    void Describe(Fields& fields) override { FIELDS(guideId, uploadEvt); }

protected:
    SharedGuideID guideId;
    bool uploadEvt = true;
};

class StartGuide : public StepAction {
    TaskResult Act(GuideManager& guide) override {
        guide.StartGuide(guideId.Get(), uploadEvt);
        return Success;
    }
};

class FinishGuide : public StepAction {
    TaskResult Act(GuideManager& guide) override {
        guide.FinishGuide(guideId.Get(), false, uploadEvt);
        return Success;
    }
};

// Not a StepAction: dynamic guides have an id type of their own and no upload flag here.
class FinishDynamicGuide : public GuideAction {
public:
    void Describe(Fields& fields) override { FIELDS(guideId); }

private:
    TaskResult Act(GuideManager& guide) override {
        guide.FinishDynamicGuide(guideId.Get());
        return Success;
    }

    SharedDynamicGuideID guideId;
};

// Puts a marker at its target, and fails without one.
class MarkerAction : public GuideAction {
public:
    void Describe(Fields& fields) override { FIELDS(tlTarget); }

private:
    virtual void Mark(GuideManager& guide, Vec3 place) = 0;

    TaskResult Act(GuideManager& guide) override {
        // The target is looked up when the task runs. If it has no place at that moment, nothing
        // is marked and the task fails, so the tree can take another branch.
        const std::optional<Vec3> place = tlTarget.Get();
        if (place) Mark(guide, *place);
        return SuccessIf(place.has_value());
    }

    SharedPlace tlTarget;
};

class ShowGuideArrow : public MarkerAction {
    void Mark(GuideManager& guide, Vec3 place) override { guide.ShowGuideArrowAt(place); }
};

class ShowGuideCircleTips : public MarkerAction {
    void Mark(GuideManager& guide, Vec3 place) override { guide.ShowGuideCircleTipsAt(place); }
};

class PlayerPointer : public MarkerAction {
    void Mark(GuideManager& guide, Vec3 place) override { guide.GuidePlayer2(place); }
};

class SetPlayerTrap : public MarkerAction {
public:
    void Describe(Fields& fields) override {
        // Without the call to the base the target would no longer be among the described fields.
        MarkerAction::Describe(fields);
        FIELDS(guideId);
    }

private:
    void Mark(GuideManager& guide, Vec3 place) override { guide.ActivePlayerTrapAt(place, guideId.Get()); }

    SharedGuideID guideId;
};

// None when there is no manager or the manager has no probe, so callers need a single check.
GuideCamProbe* CamProbe() {
    return GuideManager::inst() ? GuideManager::inst()->camProbe() : nullptr;
}

// OnStart sends the camera off and OnUpdate waits for it to have been there, so tasks after this
// one in a sequence start only once the camera has guided.
class CameraGuider : public Task {
public:
    void Describe(Fields& fields) override { FIELDS(tlTarget, cameraGuideType, _customDelay, _checkInScreen); }

    void OnStart() override {
        const std::optional<Vec3> place = tlTarget.Get();
        // Set anew at every start, so a run without a target fails and doesn't wait on the probe
        // of an earlier run.
        _probe = place ? CamProbe() : nullptr;
        if (_probe) _probe->DoGuide(cameraGuideType, *place, _customDelay, _checkInScreen.Get());
    }

    TaskResult OnUpdate() override {
        if (!_probe) return Failure;
        return _probe->hasGuided() ? Success : Running;
    }

private:
    SharedPlace tlTarget;
    CameraGuideType cameraGuideType = CameraGuideType::YOYO;
    float _customDelay = GuideCamProbe::kOwnDelay;
    Shared<bool> _checkInScreen = true;
    Ref<GuideCamProbe> _probe;
};

// For a branch that may have interrupted another in mid-flight.
class CancelCameraGuide : public Task {
public:
    void OnStart() override {
        if (GuideCamProbe* probe = CamProbe()) probe->Cancel();
    }
};

// Nothing is undone when the task ends: a tree that locks the joystick needs a second task with
// `release` set. The lock is taken under GUIDE, apart from the UI_GUIDE that FullGuideWindow uses,
// so each side must release its own.
class LockJoystick : public Task {
public:
    void Describe(Fields& fields) override { FIELDS(release); }

    void OnStart() override {
        ParkPlayer* player = ParkPlayer::inst();
        if (!player) return;
        release ? player->UnlockJoystick(BreakJoyStickType::GUIDE) : player->LockJoystick(BreakJoyStickType::GUIDE);
    }

private:
    bool release = false;
};

class MoneyMatrixZoomEffect : public Task {
public:
    void Describe(Fields& fields) override { FIELDS(_hubId); }

    void OnStart() override {
        // An id without a pile is passed over.
        if (MoneyMatrix* pile = MoneyMatrix::GetMatrix(_hubId.Get())) pile->PlayZoomEffect();
    }

private:
    SharedMoneyHubID _hubId;
};

class UnlockerZoomEffect : public Task {
public:
    void Describe(Fields& fields) override { FIELDS(_slotId); }

    void OnStart() override {
        SlotBase* slot = SlotBase::GetSlot(_slotId.Get());
        // The effect belongs to the unlocker, so it is played only while the slot's ride is still
        // locked.
        if (slot && !BusParkModel::inst()->HasRidesUnlocked(slot->slotId())) slot->PlayUnlockerZoomEffect();
    }

private:
    SharedSlotID _slotId;
};

// Step 1 pops the cubicles in, step 2 the trolley, and step 3 sends the player for paper.
class ToiletUnlockGuideAction : public GuideAction {
public:
    void Describe(Fields& fields) override { FIELDS(guideStep, objToilets, objTrolley); }

    void OnStart() override {
        // A pop left from an earlier start has to end before PopIn, which takes the object's
        // current scale as its goal.
        _pop.Kill(true);
        if (guideStep == kCubicles) PopIn(objToilets.Get());
        if (guideStep == kTrolley) PopIn(objTrolley.Get());
    }

private:
    static constexpr int kCubicles = 1, kTrolley = 2, kPaper = 3;
    static constexpr float kSquashedHeight = 0.1f, kPopSeconds = 0.4f;

    void PopIn(SceneObject* shown) {
        if (!shown) return;
        shown->SetActive(true);
        // Read before the squashing below, or the object would grow back to the squashed size
        // only.
        const Vec3 size = shown->LocalScale();
        // An object of scale 1 starts at a tenth of its height with its full width, so it springs
        // up from the ground in 0.4 seconds and overshoots a little through OutBack.
        shown->SetLocalScale({1, kSquashedHeight, 1});
        _pop = Tweens::Scale(shown, size, kPopSeconds).SetEase(Ease::OutBack);
    }

    TaskResult Act(GuideManager& guide) override {
        // No pop runs in this step, so the task succeeds in the same update and the order is given
        // only once.
        if (guideStep == kPaper) guide.ApplyGuide4MovingToiletPaper(GuideManager::kFetching);
        // The first two steps last as long as their pop. With no object to show there is no pop,
        // and the step succeeds at once.
        return _pop.IsActive() ? Running : Success;
    }

    // At 0 the task does nothing and succeeds.
    int guideStep = 0;
    ObjectValue objToilets, objTrolley;
    Tween _pop;
};

// The tasks live in an unnamed namespace and can't be named from outside, so a new one has to be
// registered here before a tree can use it.
REGISTER_TASK(InitGuide);
REGISTER_TASK(Wait4Guide);
REGISTER_TASK(StartGuide);
REGISTER_TASK(FinishGuide);
REGISTER_TASK(FinishDynamicGuide);
REGISTER_TASK(ShowGuideArrow);
REGISTER_TASK(ShowGuideCircleTips);
REGISTER_TASK(PlayerPointer);
REGISTER_TASK(SetPlayerTrap);
REGISTER_TASK(CameraGuider);
REGISTER_TASK(CancelCameraGuide);
REGISTER_TASK(LockJoystick);
REGISTER_TASK(MoneyMatrixZoomEffect);
REGISTER_TASK(UnlockerZoomEffect);
REGISTER_TASK(ToiletUnlockGuideAction);

}  // namespace
}  // namespace quindle
