// Two small animations that several of the park's widgets share.
#pragma once

#include "toolkit/node.h"

namespace quindle {

class ParkUITool {
public:
    // Makes a bar that share, 0 to 1, of the width that its layout gave it.
    static void SetRate(ui::Node* gObj, float rate, bool animation);
    // Shows the node with a pop.
    static void PlayZoomEffect(ui::Node* gObj);
};

}  // namespace quindle
