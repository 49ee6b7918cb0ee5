/*
 * Turns the configuration text into an AdCfg, or throws at the first problem, so the caller never
 * receives a partly checked one. The three lists are checked on the raw JSON, before conversion;
 * the units' required fields and the uniqueness of codes are checked on the converted records.
 */
#include "game/services/ads/ad_cfg.h"

#include <set>

namespace quindle {
namespace {

template <class Record>
void RequireUniqueCodes(const std::vector<Record>& records, std::string_view kind) {
    std::set<std::string> seen;
    for (const Record& record : records) {
        // Codes are the keys of the maps built later, where a repeat would replace the earlier
        // record. With the codes "a", "b", "a", the third insert fails and throws.
        if (!seen.insert(record.code).second) throw ContentError("the {} code \"{}\" is repeated", kind, record.code);
    }
}

}  // namespace

void AdSceneInfo::Describe(Fields& fields) {
    FIELDS(code, interval, groups, ignorePurchase, countries, subType);
}

void AdCfg::Describe(Fields& fields) {
    FIELDS(unitStandLoadSec, scenes, groups, units, socialBannerAutoRefreshSec);
    FIELDS(primaryApp, huaweiApp, maxApplovinApp, vivoRpkApp, oppoRpkApp, huaweiRpkApp, tiktokApp, toponApp, miniApp,
           oppoApkApp, vivoApkApp, lumfexApp, brightmoorsApp, zimbelsdkApp);
}

AdCfg AdCfg::Parse(std::string_view text) {
    const Json json = Json::Parse(text);
    for (const char* list : {"scenes", "groups", "units"}) {
        // IsRecord comes first, so that only a record is indexed. An empty list passes.
        if (!json.IsRecord() || !json[list].IsArray()) throw ContentError("the list \"{}\" is missing", list);
    }
    AdCfg cfg = FromJson<AdCfg>(json, {.strict = false});
    for (const AdUnitRawData& unit : cfg.units) {
        if (unit.platform.empty() || unit.format.empty())
            throw ContentError("the unit \"{}\" lacks its platform or format", unit.code);
    }
    RequireUniqueCodes(cfg.units, "unit");
    RequireUniqueCodes(cfg.groups, "group");
    RequireUniqueCodes(cfg.scenes, "placement");
    return cfg;
}

}  // namespace quindle
