/*
 * Puts park widgets on the stage and checks their labels while flights, pauses and fades are in
 * progress. BusParkModel changes at once whereas the counters follow later, so a label is read
 * both in the middle of an animation and after it. Bindings and packages must be in place before a
 * widget is created; SetUp does this for Game, and the bubble's test adds HUD.
 */
#include "bindings/Game/GameBinder.h"
#include "bindings/Game/UIQuestPg.h"
#include "bindings/HUD/HUDBinder.h"
#include "foundation/base/core.h"
#include "game/screens/counters/gem_com.h"
#include "game/screens/counters/income_num_hud.h"
#include "game/screens/counters/star_level_com.h"
#include "game/screens/park/unlock_bubble.h"
#include "game/screens/quests/emoji_particle_com.h"
#include "game/screens/quests/quest_bar.h"
#include "game/state/bus_park_model.h"
#include "support/test_world.h"
#include "toolkit/stage.h"

namespace quindle {
namespace {

struct Widgets : ::testing::Test {
    void SetUp() override {
        SceneObject::Create("Core")->Add<Core>();
        UI::Game::GameBinder::BindAll();
        ASSERT_TRUE(ui::Package::Add("UI/Game"));
    }

    // The widget stays on the stage, so child counts taken afterwards include it.
    template <class Widget>
    Widget* Place(std::string_view item, std::string_view package = "Game") {
        Widget* widget = ui::CreateAs<Widget>(package, item);
        stage->AddChild(widget);
        return widget;
    }

    ui::Stage* stage = ui::Stage::inst();
    BusParkModel* model = BusParkModel::inst();
};

TEST_F(Widgets, TheGemCounterWaitsForItsGemsToLand) {
    const auto* counter = Place<UIGemCom>("GemCom");
    for (const auto& [gems, flights] : {std::pair{10, 5}, {45, 20}}) {
        const std::string before = counter->text();
        UIGemCom::GemFlyIn(gems);
        model->AddGem(gems);
        RunSeconds(0.7f);
        // One child is the counter itself. 10 gems fly as 5 items and 45 as 20, so flights and
        // gems differ in number.
        EXPECT_EQ(stage->childCount(), 1 + flights);
        EXPECT_EQ(counter->text(), before);
        RunSeconds(1);
        EXPECT_EQ(stage->childCount(), 1);
        EXPECT_EQ(counter->text(), std::to_string(model->gem()));
    }
}

TEST_F(Widgets, TheStarLevelCountsLandingStarsAndThenCatchesUp) {
    const auto* level = Place<UIStarLevelCom>("StarLevelCom");
    model->AddStar(150);
    UIStarLevelCom::StarFlyIn(150, 50);
    RunSeconds(2);
    EXPECT_EQ(level->txtProgress->text(), "20/45");
    RunSeconds(1.2f);
    EXPECT_EQ(level->txtProgress->text(), "150/160");
    // No flight is started this time, so the label has to catch up with the model by itself.
    model->AddStar(2000);
    RunSeconds(3.2f);
    EXPECT_EQ(level->txtProgress->text(), "MAX");
}

TEST_F(Widgets, TheQuestBarShowsOneQuestAtATime) {
    auto* bar = Place<UIQuestBar>("QuestBar");
    // Placing the bar does not register it; until inst is set no quest is accepted.
    EXPECT_FALSE(UIQuestBar::Ready4Quest(QUEST_ID::BUILD_R1));
    UIQuestBar::inst = bar;
    bar->AcceptQuest(QUEST_ID::BUILD_R1);
    EXPECT_FALSE(UIQuestBar::Ready4Quest(QUEST_ID::BUILD_R1));
    RunSeconds(1);
    EXPECT_TRUE(UIQuestBar::Ready4Quest(QUEST_ID::BUILD_R1));
    bar->UpdateCheckValue(1000, 2000);
    EXPECT_FLOAT_EQ(bar->pgValue->imgPg->width(), bar->pgValue->width() / 2);

    // BUILD_R2 is not the quest on show, so finishing it must leave the bar occupied by BUILD_R1.
    bar->FinishQuest(QUEST_ID::BUILD_R2);
    RunSeconds(2);
    EXPECT_FALSE(UIQuestBar::Ready4Quest(QUEST_ID::BUILD_R2));
    const BigInt before = model->money();
    bar->FinishQuest(QUEST_ID::BUILD_R1);
    bar->ShowerMoney();
    RunSeconds(2);
    EXPECT_TRUE(UIQuestBar::Ready4Quest(QUEST_ID::BUILD_R2));
    EXPECT_FALSE(bar->visible());
    EXPECT_EQ(model->money(), before + 5);
}

TEST_F(Widgets, TheIncomeLabelSumsUntilAPause) {
    auto* income = Place<UIIncomeNumHUD>("IncomeNumHUD");
    // A wait of 0.8 seconds continues the sum, 5, 10, 15, while 1.1 ends it and the label starts
    // again at 5.
    for (const auto& [wait, shown] : {std::pair{0.0f, "+5"}, {0.8f, "+10"}, {0.8f, "+15"}, {1.1f, "+5"}}) {
        RunSeconds(wait);
        income->AppendMoney(5);
        EXPECT_EQ(income->lblMoney->text(), shown);
    }
    RunSeconds(0.5f);
    EXPECT_EQ(income->alpha(), 1);
}

TEST_F(Widgets, AnEmojiLeavesNothingBehind) {
    UIEmojiParticleCom::Play(Vec3(0), true);
    EXPECT_EQ(stage->childCount(), 1);
    RunSeconds(2.5f);
    EXPECT_EQ(stage->childCount(), 0);
}

TEST_F(Widgets, TheUnlockBubbleNeverAsksForLessThanNothing) {
    UI::HUD::HUDBinder::BindAll();
    ASSERT_TRUE(ui::Package::Add("UI/HUD"));
    auto* bubble = Place<UIUniversalUnlockCom>("UniversalUnlockCom", "HUD");
    bubble->UpdateRatio(30, 120);
    // 120 - 30 = 90 is still owed and 30 / 120 = 0.25 is filled. With 5 paid of 0 the remainder is
    // held at 0 instead of -5.
    EXPECT_EQ(bubble->lblMoneyRequire->text(), "$90");
    EXPECT_EQ(bubble->bgBubble->imgRatio->fillAmount(), 0.25f);
    bubble->UpdateRatio(5, 0);
    EXPECT_EQ(bubble->lblMoneyRequire->text(), "$0");
}

}  // namespace
}  // namespace quindle
