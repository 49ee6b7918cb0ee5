// Whether a point lands on a drawn pixel of a loader's art rather than on its clear parts, for pictures whose shape
// is not their box.
#pragma once

#include "toolkit/graphic.h"

namespace quindle {

class LoaderBaseHitTest {
public:
    // False for a missing or hidden loader, one without art, and any point outside the art as drawn.
    static bool HitTest(const ui::Loader* loader, Vec2 posGlobal);
};

}  // namespace quindle
