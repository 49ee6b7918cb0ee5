/*
 * Finds a ride's rows through the park manager, and gives an empty span when there is no manager
 * or no rows; the spans only view its tables, so they must not outlive them.
 */
#include "game/park/rides/ride_tables.h"

#include "game/park/bus_park_manager.h"

namespace quindle {

std::span<const ParkUpgradeLevelData> LevelsOfRide(RidesId id) {
    const RideLevels* levels = BusParkManager::inst() ? BusParkManager::inst()->GetRideUpgradeData(id) : nullptr;
    return levels ? *levels : std::span<const ParkUpgradeLevelData>();
}

std::span<const RideUpgradeAttrData> AttrStepsOfRide(RidesId id, RidesAttrType type) {
    const RideAttrSteps* steps = BusParkManager::inst() ? BusParkManager::inst()->GetRideUpgradeAttrData(id) : nullptr;
    return steps ? (*steps)[type] : std::span<const RideUpgradeAttrData>();
}

}  // namespace quindle
