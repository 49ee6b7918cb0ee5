// A waterfall of ad units: it loads one at a time, falls through to the next when a load fails, and shows the first
// that is loaded.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/services/ads/ad_unit.h"
#include "game/services/ads/ad_util.h"

namespace quindle {

class ADGroup : public Object {
public:
    explicit ADGroup(AdGroupRawData info) : _info(std::move(info)) {}

    static void BuildGroups(const std::vector<AdGroupRawData>& records);
    static void ClearGroups() { _all.clear(); }
    static ADGroup* FetchGroup(const std::string& code);
    // False when one of the units is loaded, loading or showing; the group then waits for that one.
    static bool CheckGroup4Load(const ADGroup& group);

    const std::string& code() const { return _info.code; }
    int cooldown() const { return _info.cooldown; }
    bool isAvaiable() const { return FirstLoadedUnit() != nullptr; }
    ADUnitBase* FetchAvaiableNativeUnit() const;

    LoadResult LoadSingleUnit();
    LoadResult Load() { return LoadSingleUnit(); }
    void LoadAllUnits();
    void Show(const std::string& sceneName);

    virtual void OnUnitFail(ADUnitBase& unit);
    void OnUnitClose(ADUnitBase& unit);

    // Set by the placement that shows through this group; hears whether the reward was earned.
    Callback<void(bool)> calleeClose;
    // The last unit has failed and nothing is loaded.
    Callback<void(const std::string& groupCode)> calleeFailed;

protected:
    std::vector<ADUnitBase*> _lstUnits;

private:
    void CollectUnits();
    ADUnitBase* FirstLoadedUnit() const;
    void Request(ADUnitBase& unit) const;

    static inline std::map<std::string, std::unique_ptr<ADGroup>> _all;

    AdGroupRawData _info;
};

// Clears a failed banner's view away before the next unit builds its own.
class BannerGroup : public ADGroup {
public:
    using ADGroup::ADGroup;

    void OnUnitFail(ADUnitBase& unit) override;
};

}  // namespace quindle
