/*
 * Fits the root panel to the display and drives the interface in two frame steps. The input step
 * sizes the stage before it routes touches, so they meet the current layout; the interface step
 * advances timers, then transitions, then panels.
 */
#include "toolkit/stage.h"

#include "engine/core/frame_loop.h"
#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "toolkit/timers.h"
#include "toolkit/touch_router.h"

namespace quindle::ui {
namespace {

TouchRouter& Router() {
    static TouchRouter router;
    return router;
}

void AnswerTheFinger() {
    Stage::inst()->SetScreenSize(Display::size());
    Router().Route();
}

void AdvanceInterface() {
    Timers::inst()->Advance(Time::UnscaledDelta());
    Transition::AdvanceAll(Time::UnscaledDelta());
    Panel::UpdateAll();
}

}  // namespace

FRAME_STEP(Phase::Input, AnswerTheFinger);
FRAME_STEP(Phase::Interface, AdvanceInterface);

Stage::Stage() {
    SetPivot({0, 0});
    SetScreenSize(Display::size());
}

Stage* Stage::inst() {
    static Stage* const stage = [] {
        auto* made = new Stage;
        made->SetOnStage(true);
        return made;
    }();
    return stage;
}

void Stage::SetScreenSize(Vec2 pixels) {
    if (pixels == _screenSize || pixels.x <= 0 || pixels.y <= 0) return;
    _screenSize = pixels;
    // The smaller ratio wins, so the design size fits on both axes: 1280 x 2840 pixels give ratios
    // 2 and 2.5, hence scale 2 and size 640 x 1420. The size divides by the scale, which must be
    // set first.
    SetScale(std::min(pixels.x / kDesignSize.x, pixels.y / kDesignSize.y));
    SetSize(pixels / scale());
}

Window* Stage::topWindow() const {
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        if (Window* window = (*child)->As<Window>()) return window;
    }
    return nullptr;
}

Vec2 Stage::touchPosition() const {
    return Input::position();
}

void Stage::CancelClick() {
    Router().CancelClick();
}

}  // namespace quindle::ui
