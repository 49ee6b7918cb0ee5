// A ride's rows of the park manager's balance tables. A ride without rows has an empty list.
#pragma once

#include <algorithm>
#include <span>

#include "game/state/balance_tables.h"

namespace quindle {

std::span<const ParkUpgradeLevelData> LevelsOfRide(RidesId id);
std::span<const RideUpgradeAttrData> AttrStepsOfRide(RidesId id, RidesAttrType type);

// The steps that a saved count stands for; the count may lie beyond the table.
inline std::span<const RideUpgradeAttrData> FirstSteps(std::span<const RideUpgradeAttrData> steps, int count) {
    return steps.first(static_cast<size_t>(std::clamp(count, 0, static_cast<int>(steps.size()))));
}

}  // namespace quindle
