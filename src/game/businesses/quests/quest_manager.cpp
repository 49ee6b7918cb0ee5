/*
 * Tracks the current quest and passes its changes to the quest bar when there is one. Progress and
 * place are static and outlast the object, while the current quest and the finished marks belong
 * to the instance.
 */
#include "game/businesses/quests/quest_manager.h"

#include "engine/behaviour/behaviour_tree.h"
#include "game/businesses/guide/guide_manager.h"
#include "game/screens/quests/quest_bar.h"
#include "game/services/analytics/analystics_util.h"

namespace quindle {

REGISTER_COMPONENT(QuestManager);

void QuestManager::Describe(Fields& fields) {
    FIELDS(_btQuest);
    SingletonMonoBase::Describe(fields);
}

void QuestManager::Init() {
    if (!std::exchange(_hasInited, true) && _btQuest) _btQuest->SetEnabled(true);
}

void QuestManager::AcceptQuest(QUEST_ID id, Vec3 pos) {
    // Accepting the current quest again changes nothing, not even its place.
    if (std::exchange(_curQuest, id) == id) return;
    _posCurLocated = pos;
    if (id != QUEST_ID::NONE && _lstQuestIdAnalystics.insert(id).second) {
        AnalysticsUtil::CollectQuestStart(static_cast<int>(id));
    }
    if (UIQuestBar::inst) UIQuestBar::inst->AcceptQuest(id);
}

void QuestManager::FinishQuest(QUEST_ID id, bool force, [[maybe_unused]] bool silence) {
    if (HasFinished(id) && !force) return;
    _strQuestMarks.Finish(id);
    AnalysticsUtil::CollectQuestEnd(static_cast<int>(id));
    if (UIQuestBar::inst) UIQuestBar::inst->FinishQuest(id);
}

void QuestManager::UpdateCheckPoint(int current, int goal, bool force) {
    // The goal is stored before the early return, so Restore4UI has the latest one even if the bar
    // was not told.
    _cntCheckPoint = goal;
    if (std::exchange(_curCheckValue, current) == current && !force) return;
    if (UIQuestBar::inst) UIQuestBar::inst->UpdateCheckValue(current, goal);
}

bool QuestManager::Restore4UI() {
    if (!inst() || inst()->_curQuest == QUEST_ID::NONE) return false;
    if (UIQuestBar::inst) UIQuestBar::inst->AcceptQuest(inst()->_curQuest);
    // Force is needed here: the value equals the stored one, and without it the new bar would get
    // no progress.
    UpdateCheckPoint(_curCheckValue, _cntCheckPoint, true);
    return true;
}

void QuestManager::ShowQuestLocate() {
    if (GuideManager* guide = GuideManager::inst()) guide->TriggerShowDynamicPos(_posCurLocated);
}

}  // namespace quindle
