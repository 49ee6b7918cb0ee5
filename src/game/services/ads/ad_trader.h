// The mediation's facade: loads, checks and shows placements by name. An unknown placement, or one that the no-ads
// purchase limits, is neither loaded nor shown, and its callback is never called.
#pragma once

#include <string>

#include "engine/core/delegate.h"
#include "foundation/base/singleton.h"
#include "game/services/ads/ad_cfg.h"
#include "game/services/ads/ad_scene_name.h"
#include "game/services/ads/ad_util.h"

namespace quindle {

class INativeWrapper;

class ADTrader : public SingletonBase<ADTrader> {
public:
    void InitAd() { hasInit = true; }
    // An invalid configuration logs an error and leaves ads off.
    void Deploy(const std::string& cfgText);

    void Load(const std::string& placement) const;
    bool IsAvaiable(const std::string& placement, bool checkBuyNoAd = false) const;
    void Show(const std::string& placement, calleeVoid2Void onClose = {}) const;
    void Show(const std::string& placement, Callback<void(bool)> onVideoClose) const;
    // The callback gets null when there is no native ad to show.
    void ShowNative(const std::string& placement, const calleeFetchNative2Show& onFetched) const;

    // These act on every banner that is showing, whatever its placement.
    void ShowBanner(const std::string& placement) const;
    void HideBanner(const std::string& placement) const;
    void ShowCollapsibleBanner(const std::string& placement) const;
    void HideCollapsibleBanner(const std::string& placement) const;

    bool hasInit = false;

private:
    AdCfg _cfgAd;
    std::string _strCacheTest;
};

}  // namespace quindle
