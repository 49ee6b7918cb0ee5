#include "windows/vlist_finger.h"

#include "toolkit/scroller.h"

namespace quindle {
namespace {

// A root of the speed below this is a touch, not a flick.
constexpr float kSlowestFlick = 2;

}  // namespace

void VListFinger::InitGesture(ui::Panel* host) {
    _lstHost = host;
    _enable = true;
    if (ui::Scroller* scroller = pane()) {
        scroller->bounceBack = true;
        scroller->followsFinger = true;
        scroller->stopsWithFinger = false;
    }
    _gesture = std::make_unique<ui::SwipeTracker>(host);
    _gesture->onBegin.Add(this, &VListFinger::OnBegin);
    _gesture->onMove.Add(this, &VListFinger::OnMove);
    _gesture->onEnd.Add(this, &VListFinger::OnEnd);
}

void VListFinger::Dispose() {
    _tEnd.Kill();
    _gesture.reset();
}

void VListFinger::EndInertia() {
    _onInertia = false;
    if (ui::Scroller* scroller = pane()) scroller->followsFinger = true;
}

void VListFinger::OnBegin() {
    _tEnd.Kill();
    EndInertia();
}

void VListFinger::OnMove() {
    ui::Scroller* scroller = pane();
    // A pane that follows the finger itself would run ahead of it if moved here as well.
    if (!_enable || _onInertia || !scroller || scroller->followsFinger) return;
    scroller->SetPosition(scroller->position() - Vec2(0, _gesture->delta.y));
}

void VListFinger::OnEnd() {
    ui::Scroller* scroller = pane();
    if (!_enable || !scroller) return;
    const float y = scroller->position().y;
    if (y <= 0 || y >= scroller->range().y) return;
    const Vec2 speed = _gesture->velocity;
    if (std::abs(speed.y) <= std::abs(speed.x)) return;
    // Rounded half to even, as the default rounding mode does.
    const float root = std::nearbyint(std::copysign(std::sqrt(std::abs(speed.y)), speed.y));
    if (std::abs(root) < kSlowestFlick) return;
    const float distance = -std::copysign(root * root, root) * scaleValue / gValue;

    _onInertia = true;
    scroller->followsFinger = false;
    const float from = y;
    _tEnd = Tweens::Value(_lstHost.get(), 0, distance, CalDurSec(),
                          [this, from](float moved) {
                              if (ui::Scroller* list = pane()) list->SetPosition({list->position().x, from + moved});
                          })
                .SetEase(Ease::OutCubic)
                .OnComplete({this, &VListFinger::EndInertia});
}

}  // namespace quindle
