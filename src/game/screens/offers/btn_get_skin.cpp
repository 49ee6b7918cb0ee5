/*
 * Keeps a button on its video or gem page and unlocks a bus once it is paid for. Events and the
 * close of a video refresh the page, and a click acts on the page shown. Both ways of paying end
 * in OnCarReward, which unlocks the bus given to InitBus and then tells the listeners.
 */
#include "game/screens/offers/btn_get_skin.h"

#include "foundation/base/msg_type.h"
#include "game/screens/offers/ad_buttons.h"
#include "game/services/ads/ad_labor.h"
#include "game/services/analytics/analystics_util.h"
#include "game/services/shop/iap_center.h"
#include "game/state/bus_model.h"
#include "game/state/bus_park_model.h"

namespace quindle {

using AdSceneName::SCN_VIDEO_UNLOCK;

REGISTER_WIDGET(UIBtnGetSkin);

void UIBtnGetSkin::OnConstruct() {
    onClick.Add(this, &UIBtnGetSkin::OnGetClick);
    MsgType::AD_VIDEO_STATE_CHANGE.Add(this, [this](bool) { UpdateState(); });
    MsgType::NO_AD_UPDATE.Add(this, &UIBtnGetSkin::UpdateState);
    UpdateState();
    comGemPrice->txtCount->SetText(GemPriceText(BusParkModel::AD_TO_GEM));
    AdLabor::LoadVideo(SCN_VIDEO_UNLOCK);
}

void UIBtnGetSkin::UpdateState() {
    ctrlState->SetPage(
        static_cast<int>(IAPCenter::inst()->isNoAd() ? AdBtnPage::PayGems : VideoPageOf(SCN_VIDEO_UNLOCK)));
}

void UIBtnGetSkin::OnGetClick() {
    // Goes by the page on show, so that the click takes the payment the button offered. With too
    // few gems nothing is granted.
    if (ctrlState->page() != static_cast<int>(AdBtnPage::PayGems)) {
        AdLabor::ShowVideo(SCN_VIDEO_UNLOCK, {this, &UIBtnGetSkin::OnVideoClose});
    } else if (PayGemsOrOpenShop(BusParkModel::AD_TO_GEM, _idxBus4Unlock, SCN_VIDEO_UNLOCK,
                                 IapPurchaseFromUI::GetCarSkin)) {
        OnCarReward();
    }
}

void UIBtnGetSkin::OnVideoClose(bool isRwd) {
    UpdateState();
    if (isRwd) OnCarReward();
}

void UIBtnGetSkin::OnCarReward() {
    // Unlocked before the delegate is raised, so that listeners already find the bus unlocked.
    BusModel::inst()->UnlockBus(_idxBus4Unlock);
    AnalysticsUtil::CollectBuyCar(_idxBus4Unlock, ctrlUIType->page());
    OnSkinVideoClose(true);
}

}  // namespace quindle
