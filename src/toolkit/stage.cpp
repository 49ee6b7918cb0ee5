#include "toolkit/stage.h"

#include "engine/core/frame_loop.h"
#include "engine/core/static_state.h"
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

// Made on first use, and never destructed at exit.
Stage* stage = nullptr;

// An empty stage of the screen's size, with no finger on anything; its nodes went with the objects.
RESET_STATIC(Services, [] {
    Router() = TouchRouter();
    delete std::exchange(stage, nullptr);
});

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
    if (!stage) {
        stage = new Stage;
        stage->SetOnStage(true);
    }
    return stage;
}

void Stage::SetScreenSize(Vec2 pixels) {
    if (pixels == _screenSize || pixels.x <= 0 || pixels.y <= 0) return;
    _screenSize = pixels;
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
