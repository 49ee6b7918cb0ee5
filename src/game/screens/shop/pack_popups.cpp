// The pop-ups that each sell one pack, at the rotation's discount while it offers one of their family.
#include <cmath>

#include "bindings/Game/UIPopupGemFrame.h"
#include "bindings/Game/UIPopupNoAdsPackFrame.h"
#include "bindings/Game/UIPopupSuperPackFrame.h"
#include "foundation/base/msg_type.h"
#include "foundation/texts/game_text.h"
#include "foundation/time/time_manager.h"
#include "game/screens/common/game_window.h"
#include "game/screens/shop/popup_purchase_btn_com.h"
#include "game/services/analytics/analystics_util.h"
#include "game/services/shop/iap_center.h"
#include "game/state/bus_park_model.h"
#include "sdk/third_sdk.h"

namespace quindle {

REGISTER_WIDGET(UIPopupPurchaseBtnCom);

// It keeps its product for as long as it is open, even when the rotation moves on.
template <class Frame>
class PackPopupWindow : public GameWindow<Frame> {
protected:
    using GameWindow<Frame>::skin;

    // `autoPop` is 1 when the shop opened it by itself.
    PackPopupWindow(const char* defaultId, IapPurchaseFromUI source, int autoPop)
        : _defaultId(defaultId), _source(source), _autoPop(autoPop) {
        // The base class depends on Frame, so its members are found only through this-> or a using
        // declaration.
        this->UseModal(kModalAlpha);
        this->UseSlide();
        this->fadeOutDuration = kSlideOutSeconds;
        this->LockJoystick();
        this->CountAsTopWindow();
        this->ReportOpen();
    }

    // Whether the grant of that product leaves this pop-up nothing to sell.
    virtual bool IsSoldBy(const std::string& grantedId) const = 0;
    // Empty while the store does not know it.
    virtual std::string OldPrice() const { return ThirdSDK::inst()->GetIapPrice(_defaultId); }

    // Empty until InitModel has run, then fixed for the life of the window.
    std::string _productId;

private:
    static constexpr float kModalAlpha = 0.7f;
    static constexpr float kSlideOutSeconds = 0.33f;

    // Chosen once, before the view and the analytics use it. Asking again later could give another
    // product than the one on the button.
    void InitModel() override { _productId = IAPCenter::inst()->OfferOrDefault(_defaultId); }

    void InitView() override {
        skin()->txtGemCnt->SetText(GemsText(IAPProductId::GemsIn(_productId)));
        skin()->comPurchaseBtn->ChangeProductId(_productId);
        const int percent = IAPCenter::DiscountPercent(_productId);
        skin()->ctrlDiscount->SetPage(percent > 0 ? 1 : 0);
        // Without a discount there is no old price and no countdown, so no timer is needed either.
        if (percent <= 0) return;
        skin()->comPurchaseBtn->ChangeDiscountValue(percent);
        // Called once by hand, so that the countdown and the old price do not wait for the first
        // tick.
        UpdateDiscount();
        TimeManager::Add(1, {this, &PackPopupWindow::UpdateDiscount}, true, this);
    }

    void InitControl() override {
        this->CloseOnClick(skin()->btnClose);
        // Every grant arrives here, including those of other products, and the subclass judges
        // whether this pop-up is done.
        MsgType::IAP_BUY.Add(this, [this](const std::string& id) {
            if (IsSoldBy(id)) this->Close();
        });
        // Tells the purchase records which pop-up a sale came from.
        BusParkModel::inst()->iapFromUI = _source;
        BusParkModel::inst()->iapFromScene.clear();
        AnalysticsUtil::CollectPopWindowOpen(static_cast<int>(_source), _productId, _autoPop);
    }

    void UpdateDiscount() {
        const IAPCenter* shop = IAPCenter::inst();
        // Once the rotation moves on, only the countdown goes; the product, its price and its
        // discount mark stay as they were.
        const bool running = _productId == shop->discountedProductId();
        skin()->comCountDown->SetVisible(running && shop->discountSecondsLeft() > 0);
        if (running) skin()->comCountDown->txtTime->SetText(GameTool::FormatSecond(shop->discountSecondsLeft()));
        // The store may not know the price yet, so each tick tries again until one is found; after
        // that it is left alone.
        if (skin()->comPurchaseBtn->strOldPrice().empty()) skin()->comPurchaseBtn->SetStrOldPrice(OldPrice());
    }

    const char* _defaultId;
    IapPurchaseFromUI _source;
    int _autoPop;
};

class PopupNoAdsPackWindow : public PackPopupWindow<UI::Game::UIPopupNoAdsPackFrame> {
public:
    explicit PopupNoAdsPackWindow(int autoPop)
        : PackPopupWindow(IAPProductId::NO_ADS_PACK, IapPurchaseFromUI::PopupNoADS, autoPop) {}

private:
    // The product id is ignored in favour of the resulting state, so any purchase that removes ads
    // closes this pop-up. That state must already be updated when IAP_BUY is sent.
    bool IsSoldBy(const std::string&) const override { return IAPCenter::inst()->isNoAd(); }
};
REGISTER_WINDOW(PopupNoAdsPackWindow, int);

class PopupSuperPackWindow : public PackPopupWindow<UI::Game::UIPopupSuperPackFrame> {
public:
    explicit PopupSuperPackWindow(int autoPop)
        : PackPopupWindow(IAPProductId::SUPER_PACK_V2, IapPurchaseFromUI::PopupSuperPack, autoPop) {}

private:
    // As with the no-ads pop-up, the state decides and not the id, so it has to be set before the
    // message goes out.
    bool IsSoldBy(const std::string&) const override { return IAPCenter::inst()->HasPurchasedSuperPack(); }
};
REGISTER_WINDOW(PopupSuperPackWindow, int);

class PopupGemPackWindow : public PackPopupWindow<UI::Game::UIPopupGemFrame> {
public:
    explicit PopupGemPackWindow(int autoPop)
        : PackPopupWindow(IAPProductId::GEM_PACK_230_OFF20, IapPurchaseFromUI::PopupGemPack, autoPop) {}

private:
    // Only the very pack on show counts, because buying another gem pack does not use up this one.
    bool IsSoldBy(const std::string& grantedId) const override { return grantedId == _productId; }

    // These packs are never sold at full price, so one is worked out, ending in .99.
    std::string OldPrice() const override {
        const PurchasePriceInfo price = ThirdSDK::inst()->GetIapPriceDetailInfo(_productId);
        // An empty answer makes UpdateDiscount ask again on its next tick.
        if (price.PriceString.empty()) return "";
        // Undoes the discount, rounds up to a whole number and takes off a cent. At 20 percent,
        // 7.99 * 100 / 80 is 9.9875, which rounds up to 10 and gives 9.99. The currency code
        // follows the number directly, as in 9.99USD.
        const double full = std::ceil(price.Price * 100 / (100 - IAPCenter::DiscountPercent(_productId))) - 0.01;
        return fmt::format("{0}{1}", full, price.CurrencyCode);
    }
};
REGISTER_WINDOW(PopupGemPackWindow, int);

}  // namespace quindle
