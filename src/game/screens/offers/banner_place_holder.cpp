/*
 * Opens and closes the strip under the banner and passes its height on to the windows. ShowBanner
 * and HideBanner deal with the ad side first and then meet in SetShowUp, which does the layout.
 */
#include "game/screens/offers/banner_place_holder.h"

#include "engine/render/camera.h"
#include "game/services/ads/ad_agent.h"
#include "game/services/ads/ad_trader.h"
#include "windows/ui_stacker.h"

namespace quindle {
namespace {

constexpr float kBannerHeight = 110;

}  // namespace

REGISTER_WIDGET(UIBannerPlaceHolder);

// A screen 1920 pixels high at 480 dpi is 640 units high, which calls for a banner of 50 units, or
// 150 pixels. The dpi must be above zero.
int UIBannerPlaceHolder::CalSmartBannerHeightInPx(int screenHeight, float dpi) {
    constexpr float kStandardDpi = 160;
    const int height = static_cast<int>(static_cast<float>(screenHeight) * kStandardDpi / dpi + 0.5f);
    const float units = height <= 400 ? 32 : height <= 719 ? 50 : 90;
    return static_cast<int>(units * dpi / kStandardDpi);
}

void UIBannerPlaceHolder::ShowBanner() {
    const ADTrader* trader = ADTrader::inst();
    if (trader->IsAvaiable(AdSceneName::SCN_BANNER)) {
        trader->ShowBanner(AdSceneName::SCN_BANNER);
    } else {
        trader->Load(AdSceneName::SCN_BANNER);
    }
    SetShowUp(true);
}

void UIBannerPlaceHolder::HideBanner() {
    if (AdAgent* agent = AdAgent::inst()) agent->CloseAllBanner();
    SetShowUp(false);
}

void UIBannerPlaceHolder::UpdateTheme(int) {
    if (Camera* camera = Camera::main()) camera->backgroundColor = gpHolder->color();
}

void UIBannerPlaceHolder::SetShowUp(bool showUp) {
    // A repeated call stops here and spares the windows a new layout.
    if (std::exchange(_isShowUp, showUp) == showUp) return;
    SetHeight(showUp ? kBannerHeight : 0);
    ctrlState->SetPage(showUp ? 1 : 0);
    OcclusionFullWinExtend::FixBottomHeight = height();
    UIStacker::AdaptWinValidateSize();
}

}  // namespace quindle
