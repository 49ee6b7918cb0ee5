// Places the two figures that sell buffs.
#pragma once

#include "foundation/base/singleton.h"

namespace quindle {

// TODO: the figures.
class AdSurfaceBuffManager : public SingletonMonoBase<AdSurfaceBuffManager> {
public:
    // Set while a figure's window is open.
    bool pauseCD = false;
};

}  // namespace quindle
