/*
 * Turns the layout page of a button into an ad placement and hands the button to a BtnAdProxy. The
 * page is read once for this, in OnPlaced, so it must be set by then. Each button owns its proxy
 * and disposes of it before itself.
 */
#include "game/screens/offers/ad_buttons.h"

#include "game/services/ads/ad_scene_name.h"
#include "game/state/bus_park_model.h"

namespace quindle {
namespace {

using namespace AdSceneName;

// Both by the page of "ctrlType".
constexpr std::array ADS_NAME = {
    SCN_VIDEO_VEHICLE, SCN_VIDEO_PROFIT,       SCN_VIDEO_EXCITING, SCN_VIDEO_SUITCASE,   SCN_VIDEO_VIP,
    SCN_VIDEO_STAFF,   SCN_VIDEO_DOUBLE_MONEY, SCN_VIDEO_UNLOCK,   SCN_VIDEO_FIRE_MONEY, SCN_VIDEO_STAR_LV_REWARD};
constexpr std::array STAFF_ADS = {
    "", "", "", SCN_VIDEO_BALLOON, SCN_VIDEO_HAT, SCN_VIDEO_COLA, SCN_VIDEO_TOILET_CLEANER, SCN_VIDEO_FIRE_AUTO};

}  // namespace

REGISTER_WIDGET(UIBtnWatchAd);
REGISTER_WIDGET(UIBtnGetBalloon);

std::string GemPriceText(int gemCnt) {
    return fmt::format("x{0}", gemCnt);
}

std::string UIBtnWatchAd::adSceneName() const {
    // A page beyond the ten names throws std::out_of_range instead of reading past the table.
    return ADS_NAME.at(ctrlType->page());
}

void UIBtnWatchAd::OnPlaced() {
    _proxy = BtnAdProxy::Create<BtnAdBanGemProxy>(adSceneName(), *this, BusParkModel::AD_TO_GEM);
}

void UIBtnWatchAd::Dispose() {
    // Null if the button is disposed of before it was placed.
    if (_proxy) _proxy->Dispose();
    Button::Dispose();
}

void UIBtnGetBalloon::OnConstruct() {
    comGemPrice->txtCount->SetText(GemPriceText(BusParkModel::AD_TO_GEM));
}

void UIBtnGetBalloon::OnPlaced() {
    _proxy = BtnAdProxy::Create(STAFF_ADS.at(ctrlType->page()), *this, BusParkModel::AD_TO_GEM);
}

void UIBtnGetBalloon::Dispose() {
    if (_proxy) _proxy->Dispose();
    Button::Dispose();
}

}  // namespace quindle
