// Joins the game to its ad mediation: installs the hooks, deploys the configuration, runs the preload ticker and feeds
// the mediation its clock. It stands in the boot scene and lives as long as the app.
#pragma once

#include <any>

#include "engine/scene/component.h"

namespace quindle {

// Whatever holds a native banner's view on screen.
class INativeBannerHolder {
public:
    virtual ~INativeBannerHolder() = default;
};

class AdAgent : public Component {
public:
    static AdAgent* inst() { return _inst; }

    // Each does its work once; ThirdInit calls both when the bridge is ready.
    void InitAd();
    void AppStart();
    static void DeployAd();
    void CloseAllBanner();

    INativeBannerHolder* FetchNativeBannerHolder() const { return _nativeBannerHolder; }
    void SetNativeBannerHolder(INativeBannerHolder* holder) { _nativeBannerHolder = holder; }

    void OnWake() override;
    void OnFrame() override;

    // Reported as the "game" of every ad shown.
    int lastJoinGame = 0;

private:
    void InstallHooks();
    void OnAdNetworkInitComplete(const std::any&);
    static void OnNoAdUpdate();

    // The game keeps no daily counts and has no native interstitials.
    static void ShowOnce4DailySave(const std::string&) {}
    static int DailyShowCnt(const std::string&) { return 0; }
    static bool NeedTrapNativeInterstitial();
    static void OnNativeInterstitialCatchOnce() {}
    int FetchLastGameName() const { return lastJoinGame; }

    static inline Ref<AdAgent> _inst;

    bool _hasInit = false;
    bool _isStart = false;
    double _initAdNetworkSec = 0;
    Ref<INativeBannerHolder> _nativeBannerHolder;
};

}  // namespace quindle
