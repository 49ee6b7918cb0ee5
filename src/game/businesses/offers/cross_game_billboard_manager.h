// Keeps the park's billboards on one of our other games.
#pragma once

#include "foundation/base/singleton.h"

namespace quindle {

// TODO: the billboards and their rotation.
class CrossGameBillboardManager : public SingletonMonoBase<CrossGameBillboardManager> {
public:
    int curGameIdx() const { return 0; }
};

}  // namespace quindle
