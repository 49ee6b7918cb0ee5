/*
 * Moves a progress picture by one step for a won level, four steps to a bus. The level gives the
 * ratio, and a tween runs it through ShowRatio, which keeps picture and label in step.
 */
#include "game/screens/bus_run/bus_previews.h"

#include "game/screens/effects/template_effect_wrapper.h"
#include "game/state/bus_model.h"

namespace quindle {
namespace {

constexpr int kLevelsPerBus = 4;
// A quarter is exact in binary, so the fourth step reaches exactly 1.
constexpr float kRatioPerLevel = 1.0f / kLevelsPerBus;
constexpr float kProgressSeconds = 0.5f;

bool BringsBusCloser(int level) {
    return level >= BusModel::CarUnlockShowMin() && level <= BusModel::CarUnlockShowMax();
}

}  // namespace

REGISTER_WIDGET(UIPreviewBusCom);
REGISTER_WIDGET(UICarWrapperCom);

float UIPreviewBusCom::GetCarUnlockRatio(int level) {
    if (!BringsBusCloser(level)) return 0;
    // Counted from CarUnlockShowMin: that level gives 0.25, the third after it 1, and the next
    // starts at 0.25 again.
    return static_cast<float>((level - BusModel::CarUnlockShowMin()) % kLevelsPerBus + 1) * kRatioPerLevel;
}

void UIPreviewBusCom::ShowLevelUnlock(int level) {
    SetVisible(BringsBusCloser(level));
    if (!visible()) return;
    ctrlTypes->SetPage(BusModel::FetchIdxByLevel(level));
    ctrlState->SetPage(0);
    const float to = GetCarUnlockRatio(level);
    PlayProgress(to - kRatioPerLevel, to);
}

void UIPreviewBusCom::PlayProgress(float from, float to) {
    tlProgress.Kill();
    ShowRatio(from);
    tlProgress = Tweens::Value(this, from, to, kProgressSeconds, [this](float value) { ShowRatio(value); });
    // The final ratio picks the page: 1 for a full bus, 0 otherwise.
    tlProgress.OnComplete({this, [this] { ctrlState->SetPage(ratio >= 1); }});
}

void UIPreviewBusCom::ShowRatio(float value) {
    ratio = value;
    imgProgress->SetFillAmount(1 - value);
    lblRatio->SetText(fmt::format("{}%", static_cast<int>(std::ceil(value * 100))));
}

void UICarWrapperCom::OnConstruct() {
    wrapper = holderCar->As<UITemplateEffectWrapper>();
}

}  // namespace quindle
