/*
 * Tells whether a position is locked by turning it into a region and asking the island model.
 */
#include "game/businesses/island/tropical_island_manager.h"

#include "game/businesses/island/region_query_system.h"
#include "game/state/tropical_island_model.h"

namespace quindle {

REGISTER_COMPONENT(TropicalIslandManager);

void TropicalIslandManager::Describe(Fields& fields) {
    SingletonMonoBase::Describe(fields);
    FIELDS(_regionQuerySystem);
}

bool TropicalIslandManager::IsPosLocked(Vec3 position) const {
    // Outside the regions the id is -1, and it reaches the model as that value.
    const auto region = static_cast<RegionNum>(_regionQuerySystem->QueryRegionId(position));
    return TropicalIslandModel::inst()->IsRegionLocked(region);
}

}  // namespace quindle
