/*
 * Rebuilds the mediation from a configuration, lowest layer first: unit records, units, groups,
 * then scenes. Groups look up both records and units while they are built, so this order must
 * hold.
 */
#include "game/services/ads/ad_center.h"

#include "game/services/ads/ad_group.h"
#include "game/services/ads/ad_scene.h"
#include "game/services/ads/ad_unit.h"

namespace quindle {

void ADCenter::DeployAd(const AdCfg& cfg) {
    _waiting.clear();
    _unitRecords.clear();
    for (const AdUnitRawData& record : cfg.units) _unitRecords[record.code] = record;
    // Groups hold plain pointers to units, so the old groups go before the units are rebuilt.
    ADGroup::ClearGroups();
    ADUnitBase::BuildUnits(cfg.units);
    ADGroup::BuildGroups(cfg.groups);
    ADSceneBase::BuildScenes(cfg.scenes);
}

const AdUnitRawData* ADCenter::FetchUnitRecord(const std::string& unitCode) {
    const auto found = _unitRecords.find(unitCode);
    return found != _unitRecords.end() ? &found->second : nullptr;
}

}  // namespace quindle
