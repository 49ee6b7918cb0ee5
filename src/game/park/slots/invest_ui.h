// The widget of an unlock pad, as the pad sees it.
#pragma once

#include "foundation/base/big_int.h"

namespace quindle {

class IInvestUI {
public:
    virtual void UpdateProgress(const BigInt& payed, const BigInt& total) = 0;
    virtual void ChangeInvestState(bool investing) = 0;

protected:
    ~IInvestUI() = default;
};

}  // namespace quindle
