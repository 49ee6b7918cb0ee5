/*
 * One component is a stopwatch that puts a text on the stage and rewrites it each frame. The other
 * runs the park scene's binder when it wakes, and on request asks the world stage for a panel at
 * its own position.
 */
#include "windows/debug_components.h"

#include "bindings/ParkScene/ParkSceneBinder.h"
#include "bindings/ParkScene/UIWorldAnchorCom.h"
#include "engine/input/input.h"
#include "toolkit/stage.h"
#include "windows/world_ui_stage.h"

namespace quindle {
namespace {

constexpr const char* kTimerLook =
    R"({"font": 24, "color": "white", "align": "top-right", "anchor": "top-right", "size": [200, 50], "at": [-10, 10]})";

}  // namespace

REGISTER_COMPONENT(MousePressTimer);
REGISTER_COMPONENT(TestUIPanel);

// Stops the count as well as clearing it, so the text stays at 0.0s until the next touch.
void MousePressTimer::ResetTimer() {
    _isTiming = false;
    _elapsed = 0;
}

void MousePressTimer::OnStart() {
    if (timerText) return;
    timerText = ui::New<ui::Text>();
    timerText->name = "TimerText";
    ui::Stage::inst()->AddChild(timerText);
    const Json look = Json::Parse(kTimerLook);
    for (const auto& [key, value] : look.members()) timerText->Apply(key, value, ui::Package::Shared());
    timerText->SetSortingOrder(1);
}

void MousePressTimer::OnFrame() {
    // Comes before the sum, so the frame of the touch already counts. Later touches only set the
    // flag again and do not restart the time.
    if (Input::touchBegan()) StartTimer();
    if (_isTiming) _elapsed += Time::Delta();
    if (timerText) timerText->SetText(fmt::format("{:.1f}s", _elapsed));
}

void MousePressTimer::OnDestroy() {
    if (timerText) timerText->Dispose();
}

void TestUIPanel::OnWake() {
    UI::ParkScene::ParkSceneBinder::BindAll();
}

ui::Panel* TestUIPanel::CreateUI() {
    ZenkWorldUIStageBase* stage = ZenkWorldUIStageBase::inst();
    return stage ? stage->CreateUI(UI::ParkScene::UIWorldAnchorCom::URL, Position()) : nullptr;
}

}  // namespace quindle
