// A flick for a vertical list: the list follows the finger, and a fast swipe throws it on by a distance that grows
// with the square root of the speed, not with the speed. Whoever makes it owns it; destroying it ends the flick and the
// swipe.
#pragma once

#include <memory>

#include "engine/tween/tween.h"
#include "toolkit/panel.h"
#include "toolkit/swipe_tracker.h"

namespace quindle {

class VListFinger : public Object {
public:
    // Kept for tuning by hand; the flick does not read them.
    static constexpr float PickInsti = 4.0f;
    static constexpr float PickInstiRatio = 0.46631f;
    // The flick covers s² × scaleValue / gValue units in scaleValue seconds, for s the rounded root of the speed.
    static constexpr float gValue = 1.8f;
    static constexpr float scaleValue = 0.9f;
    static float CalDurSec() { return scaleValue; }

    ~VListFinger() override { Dispose(); }
    void InitGesture(ui::Panel* host);
    void Dispose();
    void Enable(bool enable) { _enable = enable; }
    bool onInertia() const { return _onInertia; }

private:
    void OnBegin();
    void OnMove();
    void OnEnd();
    void EndInertia();
    ui::Scroller* pane() const { return _lstHost ? _lstHost->scroller() : nullptr; }

    std::unique_ptr<ui::SwipeTracker> _gesture;
    Ref<ui::Panel> _lstHost;
    Tween _tEnd;
    bool _enable = false;
    bool _onInertia = false;
};

}  // namespace quindle
