// The quests of the quest chain, in their order. The numbers are places in the saved marks and pages of the quest bar.
#pragma once

#include "engine/core/fields.h"

namespace quindle {

enum class QUEST_ID {
    NONE,
    BUILD_R1,
    BUILD_R0,
    CHECK_IN_R0_1,
    CHECK_IN_R1,
    MORE_TOURIST,
    CHECK_IN_R0_2,
    BUILD_BALLOON,
    SALE_BALLOON,
    BUILD_G2,
    BUILD_R2,
    MAX
};
ENUM_NAMES(QUEST_ID, NONE, BUILD_R1, BUILD_R0, CHECK_IN_R0_1, CHECK_IN_R1, MORE_TOURIST, CHECK_IN_R0_2, BUILD_BALLOON,
           SALE_BALLOON, BUILD_G2, BUILD_R2, MAX);

}  // namespace quindle
