// Where a VIP's car waits to be invited in.
#pragma once

#include "foundation/base/singleton.h"

namespace quindle {

// TODO: the car and its guest.
class AdVipBerth : public SingletonMonoBase<AdVipBerth> {
public:
    int markVip() const { return 1; }
    void Rewarded() {}
};

}  // namespace quindle
