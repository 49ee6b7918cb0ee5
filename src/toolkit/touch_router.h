// Hands the finger to the nodes under it. The stage owns it.
#pragma once

#include <vector>

#include "toolkit/node.h"

namespace quindle::ui {

class TouchRouter {
public:
    // Reads this frame's input.
    void Route();
    void CancelClick();

private:
    using Path = std::vector<Ref<Node>>;

    void Begin();
    void End();
    // Gives the nodes that heard of it before one stopped it.
    static Path Bubble(const Path& path, TouchHandlers Node::*handlers);

    // From the node that was hit up to the stage, and the part of that which heard the begin.
    Path _pressed;
    Path _following;
    Ref<Node> _sunk;
    bool _mayClick = false;
};

}  // namespace quindle::ui
