// The kinds of id that the tutorial's tasks take, as a plain value or as a variable of their tree.
#pragma once

#include "engine/behaviour/tree_variables.h"
#include "game/state/guide_id.h"
#include "game/state/park_ids.h"

namespace quindle {

using SharedGuideID = Shared<GUIDE_ID>;
using SharedDynamicGuideID = Shared<DynamicGuideId>;
using SharedMoneyHubID = Shared<MoneyHubID>;
using SharedSlotID = Shared<SlotId::Value>;

}  // namespace quindle
