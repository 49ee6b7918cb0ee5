// Builds the mediation from its configuration, and records which group waits for which unit, so that a unit's failure
// or close reaches only the groups concerned.
#pragma once

#include <map>
#include <set>
#include <string>

#include "game/services/ads/ad_cfg.h"

namespace quindle {

class ADCenter {
public:
    static void DeployAd(const AdCfg& cfg);
    static const AdUnitRawData* FetchUnitRecord(const std::string& unitCode);

    static void Subscribe(const std::string& groupCode, const std::string& unitCode) {
        _waiting[unitCode].insert(groupCode);
    }
    // Returns whether the group was subscribed.
    static bool UnSubscribe(const std::string& groupCode, const std::string& unitCode) {
        return _waiting[unitCode].erase(groupCode) > 0;
    }
    static bool HasSubscribe(const std::string& groupCode, const std::string& unitCode) {
        return _waiting[unitCode].contains(groupCode);
    }
    static void UnSubscribeAll(const std::string& unitCode) { _waiting.erase(unitCode); }

private:
    static inline std::map<std::string, AdUnitRawData> _unitRecords;
    static inline std::map<std::string, std::set<std::string>> _waiting;
};

}  // namespace quindle
