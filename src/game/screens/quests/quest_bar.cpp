/*
 * Shows one quest at a time, from AcceptQuest through FinishQuest to OnFinished, which frees the
 * bar when the closing animation ends. The lock and the current quest are static, so they belong
 * to all bars together and outlive any one of them.
 */
#include "game/screens/quests/quest_bar.h"

#include "bindings/Game/UIQuestPg.h"
#include "engine/core/random.h"
#include "foundation/base/number_extensions.h"
#include "foundation/motion/tween_traverser.h"
#include "game/businesses/quests/quest_manager.h"
#include "game/screens/counters/counters.h"

namespace quindle {
namespace {

enum StatePage { kInProgress, kFinished };

// A shorter bar would be narrower than its own round ends.
constexpr float kLeastShownRatio = 0.1f;
constexpr int kShowerBills = 5;
constexpr float kShowerSeconds = 0.33f;
constexpr float kShowerMargin = 0.2f;

}  // namespace

REGISTER_WIDGET(UIQuestBar);

bool UIQuestBar::Ready4Quest(QUEST_ID id) {
    // A locked bar still answers yes to the quest it already shows, once its animations are over.
    return inst && !inst->isBusy() && (!_locked || id == _curQuestId);
}

void UIQuestBar::AcceptQuest(QUEST_ID id) {
    // Accepting the same quest again must not restart the fade-in.
    if (id == _curQuestId) return;
    ctrlState->SetPage(kInProgress);
    SetVisible(true);
    _locked = true;
    _curQuestId = id;
    ctrlQuest->SetPage(static_cast<int>(id));
    ctrlType->SetPage(0);
    tlFadeIn2->Play();
}

void UIQuestBar::FinishQuest(QUEST_ID id) {
    if (id != _curQuestId) return;
    ctrlState->SetPage(kFinished);
    tlFinish2->Play({this, &UIQuestBar::OnFinished});
}

void UIQuestBar::OnFinished() {
    SetVisible(false);
    _locked = false;
    _curQuestId = QUEST_ID::NONE;
}

void UIQuestBar::UpdateCheckValue(int current, int total) {
    const bool counts = total >= 2;
    ctrlType->SetPage(counts);
    // Leaving here for totals below 2 also keeps the division below from meeting a zero total.
    if (!counts) return;
    txtCheckValue->SetText(FormatToKMB(current) + "/" + FormatToKMB(total));
    const float ratio = Clamp01(static_cast<float>(current) / static_cast<float>(total));
    // With 3 of 20 the ratio is 0.15 and the bar takes 15% of the width; 1 of 20 gives 0.05, which
    // is drawn as an empty bar.
    pgValue->imgPg->SetWidth(ratio < kLeastShownRatio ? 0 : ratio * pgValue->width());
    tlChecking->Play();
}

void UIQuestBar::ShowLocate() {
    if (ctrlState->page() == kInProgress) QuestManager::ShowQuestLocate();
}

void UIQuestBar::ShowerMoney() {
    const auto launch = [this](int) {
        // Shares between 0.2 and 0.8 keep the starting points away from the bar's edges.
        const Vec2 share{Random::Range(kShowerMargin, 1 - kShowerMargin),
                         Random::Range(kShowerMargin, 1 - kShowerMargin)};
        UIMoneyItem::FlyMoney2(box().position + share * size(), UIDollarCom::posGlobal2FlyIn());
    };
    TweenTraverser::To(1, kShowerBills, kShowerSeconds, {this, launch});
}

void UIQuestBar::Dispose() {
    // The lock too, or the next bar would never be ready.
    _locked = false;
    _curQuestId = QUEST_ID::NONE;
    Label::Dispose();
}

}  // namespace quindle
