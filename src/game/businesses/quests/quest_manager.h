// The chain of early quests: which are finished, the current one and its progress, shown on the quest bar. The chain
// itself is a behaviour tree. Quests are switched off: the manager destroys its object as it starts (docs/tutorial.md).
#pragma once

#include <set>

#include "foundation/base/singleton.h"
#include "foundation/saved/prefs_def.h"
#include "game/businesses/guide/step_marks.h"
#include "game/state/quest_id.h"

namespace quindle {

class BehaviourTree;

// The slots that quests watch.
enum class QUEST_SLOT_NUM { R1 = 201, G0 = 101, BALLOON = 10001, G2 = 102, R3 = 301, STAFF = 103 };
ENUM_NAMES(QUEST_SLOT_NUM, R1, G0, BALLOON, G2, R3, STAFF);

class QuestManager : public SingletonMonoBase<QuestManager> {
public:
    // Reports the progress of the current check.
    static void UpdateCheckPoint(int current, int goal, bool force);
    // Shows the current quest on a new bar. False when there is none.
    static bool Restore4UI();
    // Has the tutorial point at the current quest's place.
    static void ShowQuestLocate();

    void InitQuestMark() { _strQuestMarks.Load(); }
    // Starts the tree, after InitQuestMark. Only the first call counts.
    void Init();

    bool HasFinished(QUEST_ID id) const { return _strQuestMarks.IsFinished(id); }
    void AcceptQuest(QUEST_ID id, Vec3 pos);
    void FinishQuest(QUEST_ID id, bool force = false, bool silence = false);

    void Describe(Fields& fields) override;
    void OnStart() override { object()->Destroy(); }

private:
    static inline int _curCheckValue = 0;
    static inline int _cntCheckPoint = 0;
    static inline Vec3 _posCurLocated{0};

    Ref<BehaviourTree> _btQuest;
    StepMarks<QUEST_ID> _strQuestMarks{PrefsDef::QUEST_MARK};
    QUEST_ID _curQuest = QUEST_ID::NONE;
    // Those whose start was reported in this run.
    std::set<QUEST_ID> _lstQuestIdAnalystics;
    bool _hasInited = false;
};

}  // namespace quindle
