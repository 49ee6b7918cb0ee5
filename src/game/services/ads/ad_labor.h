// The ads policy: when a banner, an interstitial or a rewarded video may be shown. It goes by the level, the remote
// gates, the time since the last ad and the no-ads flag. An ad that is not loaded is never waited for: the policy asks
// for a load and lets the chance pass.
#pragma once

#include <string>

#include "engine/core/delegate.h"
#include "game/services/ads/ad_scene_name.h"

namespace quindle {

// Whether idle interstitials follow the park screen's countdown or come at key points of play.
enum class ITST_AD_STRATEGY { INTV, KEY_POINT };

// The place on screen that the banner covers.
class IBannerSlot {
public:
    virtual ~IBannerSlot() = default;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

class AdLabor {
public:
    // The defaults of the remote gates. An ad needs a level above its gate.
    static constexpr int MIN_LEVEL_BANNER = 1;
    static constexpr int MIN_LEVEL_SWITCH_ITST = 2;
    static constexpr int MIN_LEVEL_IDLE_ITST = 3;
    static constexpr int INTV_SHOW_ITST = 60;
    static constexpr int ITST_DEFAULT_STRATEGY = 0;

    static void OnAdSDKReady();
    static void OnTickerCheck();
    static void OnEnterGame();

    static void CheckShowBanner();

    // Just before the next bus run starts. The caller does not wait.
    static void ItstJoinGame();
    // Whether an idle interstitial may be shown within `offset` seconds.
    static bool IsIdleItstAvaiable(float offset = 0);
    static void ShowKeyPointItst();
    // Checks no rule; ask IsIdleItstAvaiable first.
    static void ShowIdleItst();
    static bool IsStrategy(ITST_AD_STRATEGY strategy);

    // `onClose` hears whether the reward was earned. It is never called when no video is loaded.
    static void ShowVideo(const std::string& placement, Callback<void(bool)> onClose);
    static void LoadVideo(const std::string& placement, bool unused = false);
    // From any thread; raises MsgType::AD_VIDEO_STATE_CHANGE on the main one.
    static void OnVideoStateChange(bool available);
    static void ResetItstTime();

    // The ad network has started.
    static inline bool hasInit = false;
    static inline Ref<IBannerSlot> bannerSlot;

private:
    static void ShowInterstitial(const char* placement);
    static void Delay2UnlockIdleItst();

    // In seconds of real time.
    static inline double _lastVideoClose = 0;
    static inline double _lastVideoLoad = 0;
    static inline double _time2UnlockItst = 0;
};

}  // namespace quindle
