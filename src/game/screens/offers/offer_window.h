// What the park's paid offers share: a pop-up that holds the avatar still and sells one thing, once, for a video or for
// two gems. `Frame` has "ctrlType", "btnClose", "btnWatchAd" and "btnUseGem".
#pragma once

#include "game/screens/common/game_window.h"
#include "game/screens/offers/ad_buttons.h"
#include "game/state/bus_park_model.h"

namespace quindle {

// The numbers go into the analytics.
enum class PaidWith { Video, Gems };

template <class Frame>
class OfferWindow : public GameWindow<Frame> {
protected:
    static constexpr float kModalAlpha = 0.4f;

    explicit OfferWindow(IapPurchaseFromUI source) : _source(source) {
        this->UsePop();
        this->UseModal(kModalAlpha);
        this->LockJoystick();
    }

    // The window closes afterwards.
    virtual void Grant(PaidWith payment) = 0;
    // Tells analytics which vehicle, post or guest the gems were for.
    virtual int subject() const { return 0; }

    void InitView() override {
        this->skin()->btnUseGem->txtCnt->SetText(std::to_string(BusParkModel::AD_TO_GEM));
        this->skin()->ctrlType->SetPage(BusParkModel::inst()->showGemOnAdBtn() ? 0 : 1);
    }

    void InitControl() override {
        this->CloseOnClick(this->skin()->btnClose);
        this->skin()->btnWatchAd->OnVideoRwd.Add(this, [this](bool) { Sell(PaidWith::Video); });
        this->skin()->btnUseGem->onClick.Add(this, [this] {
            if (PayGems(BusParkModel::AD_TO_GEM)) Sell(PaidWith::Gems);
        });
    }

    // With too few gems the shop opens over the offer.
    bool PayGems(int gemCnt) {
        return PayGemsOrOpenShop(gemCnt, subject(), this->skin()->btnWatchAd->adSceneName(), _source);
    }

private:
    void Sell(PaidWith payment) {
        Grant(payment);
        this->Close();
    }

    IapPurchaseFromUI _source;
};

}  // namespace quindle
