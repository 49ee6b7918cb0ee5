// What the whole mediation shares: its clock, its hooks into the game and the no-ads purchase.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "game/services/ads/ad_cfg.h"
#include "sdk/ad_bookkeeping.h"
#include "sdk/ad_network.h"
#include "sdk/third_event.h"

namespace quindle {

class ADSceneBase;
class ADUnitBase;
class Camera;

// By AD_CHANNEL.
inline constexpr std::array<std::string_view, 14> AD_CHANNEL_NAME = {
    kAdNetworkName, "huawei",   "maxapplovin", "vivorpk", "opporpk", "huaweirpk",   "tiktok",
    "topon",        "minigame", "oppoapk",     "vivoapk", "lumfex",  "brightmoors", "zimbelsdk"};

// What came of a request to load: something was there already, a load was added, or every unit is cooling down.
enum class LoadResult { NoGroup, Exist, Cooldown, Add };

class INativeWrapper;
class INativeBannerHolder;

inline namespace ADExternalHandleDef {
using calleeMainThread = ThirdEventMainThread;
using calleePipelineInovke = ThirdEventMainThread;
using calleeFetchMainCamera = std::function<Camera*()>;
using calleeCollectAD = std::function<void(const AdReport& report)>;
using calleeVoid2Void = Action;
using calleeString2Int = std::function<int(const std::string& key)>;
using calleeVoid2Bool = std::function<bool()>;
using calleeFetchNative2Show = Callback<void(INativeWrapper* native)>;
using calleeFetchNativeBannerHolder = std::function<INativeBannerHolder*()>;
}  // namespace ADExternalHandleDef

// Filled by AdAgent.
struct AdHooks {
    std::function<void(const std::string& key)> calleeShowOnce4DailySave = [](const std::string&) {};
    calleeString2Int calleeDailyShowCnt = [](const std::string&) { return 0; };
    std::function<void(bool available)> calleeVideoStateChange = [](bool) {};
    std::function<int()> calleeFetchLastGameName = [] { return 0; };
    // For native interstitials, which no channel of ours has.
    calleeVoid2Bool calleeNeedTrapNativeInterstitial;
    std::function<void()> calleeNativeInterstitialCatchOnce;
};

class ADUtil {
public:
    // The game's collector is not kept: every report goes to the bridge's books, which pass it on to analytics.
    static void Init(calleeMainThread mainThread, calleeFetchMainCamera fetchMainCamera, const calleeCollectAD&);
    // For placing native ads in the world. Null while there is none.
    static Camera* FetchMainCamera() { return _fetchMainCamera ? _fetchMainCamera() : nullptr; }
    static void OnUpdate(double realTime) { realTimeSec = realTime; }
    static void RunOnMainThread(std::function<void()> action);
    static void DefaultCollectAD(const AdReport& report);

    // Applies the country overrides and the load time-out, and works out each unit's channel and type.
    static void FormatAdCfg(AdCfg& cfg);
    static void CountryDiffCvt(AdCfg& cfg);
    static AD_CHANNEL Name2AD_CHANNEL(const std::string& name);
    static AD_TYPE Name2AD_TYPE(const std::string& name);
    // Null for a channel or a type that builds no unit.
    static std::unique_ptr<ADUnitBase> GenUnit(const AdUnitRawData& record);
    static LoadResult GetSceneCheckResult(LoadResult result, LoadResult earlier);
    static float unitLoadOvertimeSec() { return _unitLoadOvertimeSec; }

    // Takes banners and interstitials away for the rest of the run.
    static void Clear4Purchase();
    static bool LimitByPurchase(const ADSceneBase& scene);
    static void CloseAllBanner();

    static inline bool isBuyNoAd = false;
    static inline double realTimeSec = 0;
    static inline AdHooks hooks;

private:
    static inline float _unitLoadOvertimeSec = 60;
    static inline calleeMainThread _mainThread;
    static inline calleeFetchMainCamera _fetchMainCamera;
};

}  // namespace quindle
