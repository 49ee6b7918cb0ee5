/*
 * Draws the star level and its progress bar from a pair of numbers that the widget keeps apart
 * from the model's. Flying stars raise the pair one by one as they land, so the bar moves with
 * them. A change of the model's count only starts a timer, after which the model's own values
 * replace the pair, so what the flights left out is made good then. The static calls reach the
 * widget through _inst, the last one constructed.
 */
#include "game/screens/counters/star_level_com.h"

#include "bindings/Game/UIStarProgressCom.h"
#include "engine/core/random.h"
#include "foundation/base/msg_type.h"
#include "foundation/motion/tween_traverser.h"
#include "foundation/texts/game_text.h"
#include "game/screens/counters/fly_items.h"
#include "game/state/bus_park_data.h"
#include "game/state/bus_park_model.h"
#include "game/state/saved_values.h"
#include "toolkit/timers.h"
#include "windows/park_ui_tool.h"

namespace quindle {
namespace {

// An award of 50 sends 20 stars, which add 20 on landing; the other 30 appear when ShowModelValues
// next copies the model.
constexpr int kMostFlights = 20;
constexpr float kLaunchSeconds = 0.5f;
constexpr float kCatchUpSeconds = 3;

}  // namespace

REGISTER_WIDGET(UIStarLevelCom);

void UIStarLevelCom::OnConstruct() {
    _inst = this;
    ShowModelValues();
    MsgType::STAR_CNT_CHANGE.Add(this, &UIStarLevelCom::OnStarCntChange);
    SetVisible(false);
}

void UIStarLevelCom::OnStarCntChange(int) {
    // Copying the model at once would fill the bar before the stars land.
    ui::Timers::inst()->Add(kCatchUpSeconds, 1, {this, &UIStarLevelCom::ShowModelValues});
}

void UIStarLevelCom::ShowModelValues() {
    _starLevel = BusParkModel::inst()->starLv();
    _starCnt = BusParkModel::inst()->starCnt();
    Draw(false);
}

void UIStarLevelCom::Draw(bool animation) {
    const int max = ParkStarCfg::GetLevelMaxStar(_starLevel);
    txtLevel->SetText(std::to_string(_starLevel));
    txtProgress->SetText(_starCnt < max ? GameText::Format(GameText::STAR_0(), _starCnt, max) : GameText::STAR_1());
    // The floor of 1 keeps a level with a maximum of 0 from dividing by zero.
    ParkUITool::SetRate(comProgress->imgBar, static_cast<float>(_starCnt) / static_cast<float>(std::max(max, 1)),
                        animation);
}

Vec2 UIStarLevelCom::posGlobal2FlyIn() {
    return FlyInTarget(_inst ? _inst->starPos : nullptr);
}

void UIStarLevelCom::StarFlyIn(int cntStar, float rdmRadius) {
    StarFlyIn(cntStar, StageCenter(), rdmRadius);
}

void UIStarLevelCom::StarFlyIn(int cntStar, Vec2 from, float rdmRadius) {
    if (cntStar <= 0) return;
    // The target is read once, so the whole flight heads for the same point.
    const auto launch = [from, rdmRadius, to = posGlobal2FlyIn()](int) {
        UIStarItemCom::FlyStar2(from + Random::InDisc() * rdmRadius, to, &UIStarLevelCom::OnStarLanded);
    };
    TweenTraverser::To(1, std::min(cntStar, kMostFlights), kLaunchSeconds, {nullptr, launch});
}

void UIStarLevelCom::OnStarLanded() {
    // A star may land after the widget is gone.
    if (!_inst) return;
    // The saved count may already be the largest there is.
    _inst->_starCnt = Saved::AddToCount(_inst->_starCnt, 1);
    // Worked out anew from the total, since this star may have completed a level.
    _inst->_starLevel = ParkStarCfg::GetStarLevel(_inst->_starCnt);
    _inst->Draw(true);
    _inst->GetTransition("tlLanded")->Play();
}

}  // namespace quindle
