// The strip at the bottom of the screen that the banner covers. It tells full-screen windows and toasts how much room
// to leave, from the moment a banner is asked for, loaded or not.
#pragma once

#include "bindings/Preload/UIBannerPlaceHolder.h"
#include "game/services/ads/ad_labor.h"

namespace quindle {

class UIBannerPlaceHolder : public UI::Preload::UIBannerPlaceHolder, public IBannerSlot {
public:
    static UIBannerPlaceHolder* inst() { return dynamic_cast<UIBannerPlaceHolder*>(AdLabor::bannerSlot.get()); }
    // The height in pixels of a network's self-sizing banner on such a screen.
    static int CalSmartBannerHeightInPx(int screenHeight, float dpi);

    void ShowBanner() override;
    void HideBanner() override;
    // Gives what lies behind the interface the colour of the strip.
    void UpdateTheme(int theme);

private:
    void OnConstruct() override { AdLabor::bannerSlot = this; }
    void SetShowUp(bool showUp);

    bool _isShowUp = false;
};

}  // namespace quindle
