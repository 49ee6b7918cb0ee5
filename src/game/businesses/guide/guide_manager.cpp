/*
 * Keeps the tutorial's progress and passes news between the park and the behaviour tree. Park
 * events finish steps through FinishGuide, which saves the marks and reports the end; the Apply
 * and Trigger methods go the other way and write tree variables through Tell. The remaining
 * methods move or hide the markers and send off the camera. The marks are loaded on waking, and
 * Init later enables the tree. References set by the scene are checked before use, so a scene may
 * leave some of them out.
 */
#include "game/businesses/guide/guide_manager.h"

#include "engine/behaviour/behaviour_tree.h"
#include "foundation/base/msg_type.h"
#include "game/businesses/guide/guide_cam_probe.h"
#include "game/businesses/guide/guide_markers.h"
#include "game/services/analytics/analystics_util.h"
#include "game/state/bus_park_model.h"

namespace quindle {
namespace {

using enum GUIDE_ID;
using namespace GuideBehaviorVariableDef;

constexpr float kCircleLift = 0.02f;
constexpr int kGateSlot = 101, kFirstRideSlot = 201;

// Unlocking a slot that is not listed here finishes no step.
const std::map<int, GUIDE_ID> kStepOfSlot = {
    {101, UNLOCK_GATE},  {102, UNLOCK_GATE_L2}, {201, UNLOCK_R1},      {202, UNLOCK_R1_L2},     {301, UNLOCK_R2},
    {401, UNLOCK_R3},    {501, UNLOCK_R4},      {601, UNLOCK_R5},      {701, UNLOCK_R6},        {801, UNLOCK_R7},
    {901, UNLOCK_R8},    {1001, UNLOCK_R9},     {1101, UNLOCK_R10},    {1201, UNLOCK_R11},      {1301, UNLOCK_R12},
    {11001, UNLOCK_HAT}, {12001, UNLOCK_COLA},  {9901, UNLOCK_TOILET}, {10001, UNLOCK_BALLOON},
};

void ShowAt(SceneObject* marker, Vec3 pos) {
    if (!marker) return;
    // Placed before it is shown, so it does not flash up at its last spot.
    marker->SetPosition(pos);
    marker->SetActive(true);
}

}  // namespace

REGISTER_COMPONENT(GuideManager);

void GuideManager::Describe(Fields& fields) {
    FIELDS(_objArrow, _objCircle, _tfDynamic, _playerPointer, _playerTrap, _camProbe);
    SingletonMonoBase::Describe(fields);
}

// Others ask for the marks as they start.
void GuideManager::OnWake() {
    SingletonMonoBase::OnWake();
    _marks.Load();
    _tree = object()->Get<BehaviourTree>();
}

// The subscriptions end with this component.
void GuideManager::OnStart() {
    MsgType::MONEY_SUCKED.Add(this, &GuideManager::OnMoneySucked);
    MsgType::RIDES_UNLOCKED.Add(this, &GuideManager::OnRidesUnlocked);
    MsgType::PLAYER_JOIN_CONDUCTOR.Add(this, &GuideManager::OnPlayerJoinConductor);
}

void GuideManager::Init() {
    // The flag is set even when there is no tree, so a later call still does nothing.
    if (!std::exchange(_hasInited, true) && _tree) _tree->SetEnabled(true);
}

void GuideManager::StartGuide(GUIDE_ID id, bool uploadEvent) {
    // The insertion stands last, so that only a call that really reports uses up the step's one
    // report per run.
    if (!HasFinished(id) && uploadEvent && _reportedBegins.insert(id).second) {
        AnalysticsUtil::CollectGuideStart(static_cast<int>(id));
    }
}

void GuideManager::FinishGuide(GUIDE_ID id, bool force, bool uploadEvent) {
    // With force, a finished step is marked and saved again, but its end is still reported at most
    // once per run, even after CleanGuide has reopened it. The save writes all marks, so earlier
    // reopenings go with it.
    if (HasFinished(id) && !force) return;
    _marks.Finish(id);
    if (uploadEvent && _reportedEnds.insert(id).second) AnalysticsUtil::CollectGuideEnd(static_cast<int>(id));
}

void GuideManager::OnMoneySucked(int hub) {
    if (hub == static_cast<int>(MoneyHubID::BUS_END)) FinishGuide(PICK_MONEY);
    if (hub == static_cast<int>(MoneyHubID::R1)) FinishGuide(PICK_MONEY_R1);
}

void GuideManager::OnRidesUnlocked(RidesInst& rides) {
    if (const auto found = kStepOfSlot.find(rides.numSlot); found != kStepOfSlot.end()) FinishGuide(found->second);
}

void GuideManager::OnPlayerJoinConductor(int slot) {
    if (slot == kGateSlot) FinishGuide(SIT_GATE);
    // The seats count in order: joining slot 201 before the gate at 101 finishes nothing and has
    // to be repeated afterwards.
    if (!HasFinished(SIT_GATE)) return;
    if (slot == kFirstRideSlot) FinishGuide(SIT_R1);
    // Once both steps are finished, from the save or just now, further joins have nothing to
    // change here.
    if (HasFinished(SIT_R1)) MsgType::PLAYER_JOIN_CONDUCTOR.Remove(this, &GuideManager::OnPlayerJoinConductor);
}

template <class T>
void GuideManager::Tell(const char* variable, const T& value) {
    if (_tree) _tree->SetVariable(variable, value);
}

void GuideManager::ApplyGuide2Bus(bool need) {
    Tell(NEED_2_BUS, need);
}

void GuideManager::ApplyGuide4MovingCola(int state) {
    Tell(COLA_MOVE_STATE, state);
}

void GuideManager::ApplyGuide4MovingToiletPaper(int state) {
    Tell(TOILET_PAPER_MOVE_STATE, state);
}

void GuideManager::ApplyGuide4ToiletObjs(SceneObject* toilets) {
    Tell(OBJ_TOILETS, toilets);
}

void GuideManager::ApplyGuide4ToiletTrolley(SceneObject* trolley) {
    Tell(OBJ_TROLLEY, trolley);
}

void GuideManager::ApplyToiletGuide(bool guide) {
    Tell(TOILET_GUIDE, guide);
}

void GuideManager::TriggerShowGateSpawn() {
    Tell(SHOW_GATE_SPAWN, true);
}

void GuideManager::TriggerShowDynamicPos(Vec3 pos) {
    // The spot is moved first, so that it is in place when the tree reacts.
    if (_tfDynamic) _tfDynamic->SetPosition(pos);
    Tell(SHOW_DYNAMIC, true);
}

void GuideManager::ShowGuideArrowAt(Vec3 pos) {
    ShowAt(_objArrow, pos);
}

void GuideManager::ShowGuideCircleTipsAt(Vec3 pos) {
    ShowAt(_objCircle, pos + kUp * kCircleLift);
}

void GuideManager::ActivePlayerTrapAt(Vec3 pos, GUIDE_ID id) {
    if (!_playerTrap) return;
    // The trap gets its step before it is activated; a player already standing there could
    // otherwise finish the previous one.
    _playerTrap->SetGuideId(id);
    ShowAt(_playerTrap->object(), pos);
}

void GuideManager::GuidePlayer2(Vec3 pos) {
    if (_playerPointer) _playerPointer->Guide2Pos(pos);
}

void GuideManager::DoCameraGuideMove(Vec3 pos) {
    if (_camProbe) _camProbe->DoGuide(CameraGuideType::YOYO, pos, GuideCamProbe::kOwnDelay, true);
}

void GuideManager::Prepare4NewGuide() {
    if (_objArrow) _objArrow->SetActive(false);
    if (_objCircle) _objCircle->SetActive(false);
    if (_playerPointer) _playerPointer->object()->SetActive(false);
    if (_playerTrap) _playerTrap->object()->SetActive(false);
}

GuideCamProbe* GuideManager::camProbe() const {
    return _camProbe;
}

}  // namespace quindle
