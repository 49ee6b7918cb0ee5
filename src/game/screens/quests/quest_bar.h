// The bar that shows the quest chain's current quest. Quests are switched off: no screen places it or sets `inst`.
#pragma once

#include "bindings/Game/UIQuestBar.h"
#include "game/state/quest_id.h"

namespace quindle {

class UIQuestBar : public UI::Game::UIQuestBar {
public:
    // The bar that the quest chain talks to.
    static inline Ref<UIQuestBar> inst;

    // There is a bar, it is still, and it shows no other quest.
    static bool Ready4Quest(QUEST_ID id);
    void AcceptQuest(QUEST_ID id);
    // Only for the quest on show. The bar is free once it has left.
    void FinishQuest(QUEST_ID id);
    void UpdateCheckValue(int current, int total);

    // The handler for a click on the bar.
    void ShowLocate();
    // A few bills, worth 1 each, fly from the bar into the money counter.
    void ShowerMoney();
    void Dispose() override;

private:
    void OnConstruct() override { SetVisible(false); }
    bool isBusy() const { return tlFinish2->playing() || tlFadeIn2->playing(); }
    void OnFinished();

    static inline bool _locked = false;
    static inline QUEST_ID _curQuestId = QUEST_ID::NONE;
};

}  // namespace quindle
