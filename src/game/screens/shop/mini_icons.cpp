/*
 * Decides when each shop icon may be seen and opens its window on touch. The pack icons poll
 * IAPCenter through a timer, so they come and go with the rotation without being told. The shop
 * icon polls nothing and follows messages instead.
 */
#include "game/screens/shop/mini_icons.h"

#include "foundation/base/msg_type.h"
#include "foundation/texts/game_text.h"
#include "foundation/time/time_manager.h"
#include "game/screens/shop/iap_items.h"
#include "game/services/shop/iap_center.h"
#include "game/state/bus_park_model.h"
#include "windows/window_manager.h"

namespace quindle {

REGISTER_WIDGET(UIMiniIconShopCom);

void MiniIconBtnBase::OnConstruct() {
    comCountDown = GetChild<UI::Game::UIMiniIconCountDownCom>("comCountDown");
    comDiscountValue = GetChild<UI::Game::UIPurchaseDiscountValue>("comDisountValue");
    SetVisible(false);
}

void MiniIconBtnBase::InitControl() {
    onTouchBegin.Add(this, &MiniIconBtnBase::OnBtnClick);
    TimeManager::Add(1, {this, &MiniIconBtnBase::UpdateView}, true, this);
}

void MiniIconBtnBase::UpdateView() {
    // Runs on every tick, also while hidden, so an icon can come back by itself.
    SetVisible(CanShow());
    if (!visible()) return;

    const IAPCenter* shop = IAPCenter::inst();
    const std::string offer = shop->discountedProductId();
    // An icon can be on show while the rotation offers another family; it then wears no discount.
    const int percent = ShowsDiscountOf(offer) ? IAPCenter::DiscountPercent(offer) : 0;
    comDiscountValue->SetVisible(percent > 0);
    comDiscountValue->txtDiscount->SetText(PercentText(percent));
    comCountDown->SetVisible(percent > 0 && shop->discountSecondsLeft() > 0);
    comCountDown->txtTime->SetText(GameTool::FormatSecond(shop->discountSecondsLeft()));
}

bool MiniIconBtnBase::ShowsDiscountOf(const std::string& productId) const {
    // The gem icon needs no check of the product, because its CanShow already demands a gem pack
    // and UpdateView stops when that fails.
    return _iconType == MiniIconType::GEMPACK ||
           (_iconType == MiniIconType::SUPERPACK && IAPCenter::IsSuperPack(productId)) ||
           (_iconType == MiniIconType::NOADPACK && IAPCenter::IsNoAdPack(productId));
}

void MiniIconBtnBase::OnBtnClick(ui::TouchEvent& touch) const {
    touch.StopPropagation();
    constexpr int kOpenedByPlayer = 0;
    // The pop-up takes this as its autoPop argument, where 1 would mean that it opened by itself.
    WindowManager::Open(_popup, {kOpenedByPlayer});
}

bool MiniIconNoAdCom::CanShow() const {
    const IAPCenter* shop = IAPCenter::inst();
    // While a discount can be shown, this icon gives way unless the discount is on its own family.
    // Without one, permission for ordinary pop-ups is enough.
    return !shop->isNoAd() && shop->CanShowIAPPopup() &&
           (!shop->CanShowDiscountPopup() || IAPCenter::IsNoAdPack(shop->discountedProductId()));
}

bool MiniIconSuperPackCom::CanShow() const {
    const IAPCenter* shop = IAPCenter::inst();
    // Any discount lets this icon show, whatever its family. Without a discount it waits until ads
    // are removed, which is just when the no-ads icon goes, so the two never show together then.
    return (shop->CanShowDiscountPopup() || (shop->CanShowIAPPopup() && shop->isNoAd())) &&
           !shop->HasPurchasedSuperPack();
}

bool MiniIconGemPackCom::CanShow() const {
    const IAPCenter* shop = IAPCenter::inst();
    return shop->CanShowDiscountPopup() && IAPCenter::IsGemPack(shop->discountedProductId());
}

void UIMiniIconShopCom::OnPlaced() {
    UpdateState();
    UpdateTips();
}

void UIMiniIconShopCom::InitControl() {
    onTouchBegin.Add(this, [](ui::TouchEvent& touch) {
        touch.StopPropagation();
        WindowManager::Open(WindowId::IAP, {IapPurchaseFromUI::MainShop});
    });
    MsgType::FREE_GEM_UPDATE.Add(this, &UIMiniIconShopCom::UpdateTips);
    MsgType::NO_AD_UPDATE.Add(this, &UIMiniIconShopCom::UpdateState);
    MsgType::LOBBY_THIRD_INIT_COMPLETE.Add(this, &UIMiniIconShopCom::UpdateState);
}

void UIMiniIconShopCom::UpdateTips() {
    const BusParkModel* model = BusParkModel::inst();
    // Both are needed: the shop hides its free gems when showGemOnAdBtn is false, and the badge
    // would lead to nothing.
    imgTips->SetVisible(model->hasFreeGem() && model->showGemOnAdBtn());
}

}  // namespace quindle
