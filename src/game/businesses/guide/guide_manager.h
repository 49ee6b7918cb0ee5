// The tutorial: which of its steps are finished, the hints that the park asks for, and the markers that point the way.
// What is shown when is decided by the tree on its object (docs/tutorial.md). Scenes may be without one.
#pragma once

#include <set>

#include "foundation/base/singleton.h"
#include "foundation/saved/prefs_def.h"
#include "game/businesses/guide/step_marks.h"
#include "game/state/guide_id.h"

namespace quindle {

class BehaviourTree;
class GuideCamProbe;
class PlayerGuidePointer;
class PlayerTrapor;
struct RidesInst;

// The variables that code hands to the tree.
namespace GuideBehaviorVariableDef {
inline constexpr const char* NEED_2_BUS = "need2Bus";
inline constexpr const char* COLA_MOVE_STATE = "colaMoveState";
inline constexpr const char* TOILET_PAPER_MOVE_STATE = "toiletPaperMoveState";
inline constexpr const char* TOILET_GUIDE = "toiletGuide";
inline constexpr const char* OBJ_TOILETS = "objToilets";
inline constexpr const char* OBJ_TROLLEY = "objTrolley";
inline constexpr const char* SHOW_GATE_SPAWN = "showGateSpawn";
inline constexpr const char* SHOW_DYNAMIC = "showDynamic";
inline constexpr const char* MONEY = "Money";
}  // namespace GuideBehaviorVariableDef

class GuideManager : public SingletonMonoBase<GuideManager> {
public:
    // Starts the tree. Only the first call counts.
    void Init();

    bool HasFinished(GUIDE_ID id) const { return _marks.IsFinished(id); }
    bool HasAllGuideFinished() const { return _marks.AreAllFinished(); }
    // Only reports the beginning of an open step.
    void StartGuide(GUIDE_ID id, bool uploadEvent = true);
    void FinishGuide(GUIDE_ID id, bool force = false, bool uploadEvent = true);
    // Not saved until another step is finished.
    void CleanGuide(GUIDE_ID id) { _marks.Reopen(id); }

    bool HasDynamicGuided(DynamicGuideId id) const { return _dynamicGuided.contains(id); }
    void FinishDynamicGuide(DynamicGuideId id) { _dynamicGuided.insert(id); }
    void ClearDynamicGuide(DynamicGuideId id) { _dynamicGuided.erase(id); }

    // Requests to the tree, which sees them at its next tick.
    void ApplyGuide2Bus(bool need);
    // The state of either errand; the tree compares the numbers.
    enum ErrandState { kNoErrand, kFetching, kDelivering };
    void ApplyGuide4MovingCola(int state);
    void ApplyGuide4MovingToiletPaper(int state);
    // The new toilet's hidden cubicles and trolley, which ApplyToiletGuide(true) has the tree pop in.
    void ApplyGuide4ToiletObjs(SceneObject* toilets);
    void ApplyGuide4ToiletTrolley(SceneObject* trolley);
    void ApplyToiletGuide(bool guide);
    void TriggerShowGateSpawn();
    void TriggerShowDynamicPos(Vec3 pos);

    void ShowGuideArrowAt(Vec3 pos);
    void ShowGuideCircleTipsAt(Vec3 pos);
    // Walking into the trap finishes that step.
    void ActivePlayerTrapAt(Vec3 pos, GUIDE_ID id);
    void GuidePlayer2(Vec3 pos);
    // There and back, unless the place is already in view.
    void DoCameraGuideMove(Vec3 pos);
    // Hides all four markers.
    void Prepare4NewGuide();
    // Null when the scene gives none.
    GuideCamProbe* camProbe() const;

    void Describe(Fields& fields) override;
    void OnWake() override;
    void OnStart() override;

private:
    template <class T>
    void Tell(const char* variable, const T& value);
    void OnMoneySucked(int hub);
    void OnRidesUnlocked(RidesInst& rides);
    void OnPlayerJoinConductor(int slot);

    Ref<SceneObject> _objArrow;
    Ref<SceneObject> _objCircle;
    Ref<SceneObject> _tfDynamic;
    Ref<PlayerGuidePointer> _playerPointer;
    Ref<PlayerTrapor> _playerTrap;
    Ref<GuideCamProbe> _camProbe;

    Ref<BehaviourTree> _tree;
    StepMarks<GUIDE_ID> _marks{PrefsDef::GUIDE_MARK};
    // The steps whose beginning and whose end were reported in this run.
    std::set<GUIDE_ID> _reportedBegins, _reportedEnds;
    std::set<DynamicGuideId> _dynamicGuided;
    bool _hasInited = false;
};

}  // namespace quindle
