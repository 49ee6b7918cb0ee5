// The root of everything on the screen. It is as large as the picture, in layout units, and lives for the whole run.
#pragma once

#include "toolkit/window.h"

namespace quindle::ui {

class Stage : public Panel {
public:
    // The stage is never smaller than this, and equals it on one axis.
    static constexpr Vec2 kDesignSize{640, 1136};

    static Stage* inst();

    // In pixels. The stage follows the display by itself.
    Vec2 screenSize() const { return _screenSize; }
    void SetScreenSize(Vec2 pixels);
    // Pixels to a layout unit.
    float pixelScale() const { return scale().x; }

    Window* topWindow() const;
    // Where the finger is or last was, in global coordinates.
    Vec2 touchPosition() const;
    // The node that a touch at this global point would go to, or null.
    Node* NodeAt(Vec2 point) { return HitTest(GlobalToLocal(point)); }
    // The touch that is under way will not end in a click.
    void CancelClick();

private:
    Stage();

    Vec2 _screenSize;
};

}  // namespace quindle::ui
