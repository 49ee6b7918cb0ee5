// The suitcase of money that turns up in the park, and its posts.
#pragma once

#include "foundation/base/singleton.h"
#include "game/park/posts/billboard_sit.h"

namespace quindle {

// TODO: showing and hiding.
class AdDollarSuitcase : public SingletonMonoBase<AdDollarSuitcase> {
public:
    void Rewarded() {}
};

// TODO: note the post that was entered.
class SuitcaseSit : public BillboardSit {
public:
    static inline int idxLastSit = 0;
};

}  // namespace quindle
