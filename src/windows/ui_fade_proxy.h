// A pop in and a shrink out for any node, for screens that animate a part of themselves.
#pragma once

#include "toolkit/node.h"

namespace quindle {

class UIFadeProxy {
public:
    // The scale that a pop ends at.
    static constexpr Vec2 vecStand{1, 1};

    // From nothing to vecStand with a bounce, and opaque; calleeIn, if given, once the scale has arrived.
    static void FadeIn(ui::Node* ui, Action calleeIn = nullptr);
    // To nothing, then calleeOut; the node turns clear a little after it begins to shrink.
    static void FadeOut(ui::Node* ui, Action calleeOut);
};

}  // namespace quindle
