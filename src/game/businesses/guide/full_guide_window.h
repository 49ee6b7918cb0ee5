// The overlay that dims the screen, lets touches through one hole and points a finger at it. Whoever opens it places
// both, in screen coordinates, and closes it again.
#pragma once

#include "bindings/Guider/UIFullGuideFrame.h"
#include "game/screens/common/game_window.h"

namespace quindle {

class FullGuideWindow : public GameWindow<UI::Guider::UIFullGuideFrame> {
public:
    FullGuideWindow() { UseFullScreen(); }

    void UpdateMask(const ui::Rect& rect);
    void SetFingerPos(Vec2 pos);

    void Dispose() override;

private:
    void InitControl() override;
};

}  // namespace quindle
