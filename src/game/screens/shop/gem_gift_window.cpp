// Two gems for a video, beside a pack of thirty. Nothing opens it at present.
#include "bindings/Game/UIPurchaseAdGemGiftFrame.h"
#include "foundation/base/msg_type.h"
#include "game/park/mode/gaming_center.h"
#include "game/screens/common/game_window.h"
#include "game/screens/offers/ad_buttons.h"
#include "game/services/ads/ad_labor.h"
#include "game/services/analytics/analystics_util.h"
#include "game/services/shop/iap_center.h"
#include "game/state/bus_park_model.h"

namespace quindle {

// The player either watches the video or buys the pack. An unrewarded video leaves the window open
// for another try; a rewarded one closes it.
class PurchaseAdGemGiftWindow : public GameWindow<UI::Game::UIPurchaseAdGemGiftFrame> {
public:
    // The gems are the reward; the offer that led here is not granted.
    PurchaseAdGemGiftWindow(const std::string& adSceneName, const Callback<void(bool)>&) {
        UseModal(kModalAlpha);
        UsePop();
        LockJoystick();
        CountAsTopWindow();
        // Each open window holds one count here, which Dispose gives back.
        ++GamingCenter::cntPauseAdWindow;
        BusParkModel::inst()->iapFromUI = IapPurchaseFromUI::AdReplaceGem;
        // Kept in the model so that a purchase made from this window can be traced to the scene
        // that led here.
        BusParkModel::inst()->iapFromScene = adSceneName;
        AnalysticsUtil::CollectAdReplaceGemOpen(adSceneName);
    }

    void Dispose() override {
        // The check comes before the base class disposes, so a second Dispose does not lower the
        // count again.
        if (!isDisposed()) --GamingCenter::cntPauseAdWindow;
        GameWindow::Dispose();
    }

private:
    static constexpr float kModalAlpha = 0.8f;

    void InitView() override {
        skin()->lblCnt->SetText(std::to_string(IAPProductId::GemsIn(IAPProductId::GEM_PACK_2)));
        skin()->btnAd->comGemPrice->txtCount->SetText(GemPriceText(BusParkModel::AD_TO_GEM));
        UpdateAdButton();
        // Asked for on opening, so that the video can load while the player reads;
        // AD_VIDEO_STATE_CHANGE then brings the button up to date.
        AdLabor::LoadVideo(AdSceneName::SCN_VIDEO_GEM);
    }

    void InitControl() override {
        CloseOnClick(skin()->btnClose);
        // The message's own flag is ignored, and the page is worked out afresh for this window's
        // scene.
        MsgType::AD_VIDEO_STATE_CHANGE.Add(this, [this](bool) { UpdateAdButton(); });
        skin()->btnAd->onClick.Add(this, [this] {
            AdLabor::ShowVideo(AdSceneName::SCN_VIDEO_GEM, {this, &PurchaseAdGemGiftWindow::OnVideoClose});
        });
    }

    void UpdateAdButton() {
        skin()->btnAd->ctrlState->SetPage(static_cast<int>(VideoPageOf(AdSceneName::SCN_VIDEO_GEM)));
    }

    void OnVideoClose(bool isRwd) {
        UpdateAdButton();
        if (!isRwd) return;
        // The same constant as on the button's label, so the gems shown and the gems granted
        // agree.
        IAPCenter::AddGem(BusParkModel::AD_TO_GEM);
        Close();
    }
};
REGISTER_WINDOW(PurchaseAdGemGiftWindow, std::string, Callback<void(bool)>);

}  // namespace quindle
