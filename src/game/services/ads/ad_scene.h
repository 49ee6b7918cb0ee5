// A placement: what the game asks for by name. It shows through the first of its groups that is ready.
#pragma once

#include <map>
#include <memory>

#include "game/services/ads/ad_group.h"

namespace quindle {

class ADSceneBase : public Object {
public:
    explicit ADSceneBase(AdSceneInfo info) : _info(std::move(info)) {}

    static void BuildScenes(const std::vector<AdSceneInfo>& records);
    static void ClearAllScenes() { _all.clear(); }
    static ADSceneBase* FetchScene(const std::string& code);

    const std::string& name() const { return _info.code; }
    bool ignorePurchase() const { return _info.ignorePurchase == 1; }
    bool isAvaiable() const { return FetchSuitGroup() != nullptr; }
    // The first group that has a loaded unit and is not cooling down.
    ADGroup* FetchSuitGroup() const;

    // Asks each group to keep one unit loading or loaded.
    LoadResult LoadGroup() const;
    // With nothing to show, `calleeVideoClose` hears false at once and `calleeClose` is dropped.
    void Show();
    void OnGroupClose(bool rewarded);
    virtual void OnShow(const std::string& groupCode);

    // Each is called once, for the next show.
    calleeVoid2Void calleeClose;
    Callback<void(bool)> calleeVideoClose;

private:
    std::string DailyKey(const std::string& groupCode) const { return name() + '_' + groupCode; }

    static inline std::map<std::string, std::unique_ptr<ADSceneBase>> _all;

    AdSceneInfo _info;
};

}  // namespace quindle
