// The purchase button of a pack pop-up, with its discount badge and its old price.
#pragma once

#include "bindings/Game/UIPopupPurchaseBtnCom.h"
#include "game/screens/shop/iap_items.h"

namespace quindle {

class UIPopupPurchaseBtnCom : public UI::Game::UIPopupPurchaseBtnCom {
public:
    void ChangeProductId(const std::string& productId) { _purchaseBtn->ChangeProductId(productId); }
    void ChangeDiscountValue(int percent) { comDiscountValue->txtDiscount->SetText(PercentText(percent)); }
    std::string strOldPrice() const { return comOldPrice->txtOldPrice->text(); }
    void SetStrOldPrice(std::string_view price) { comOldPrice->txtOldPrice->SetText(price); }

private:
    void OnPlaced() override { _purchaseBtn = GetChild<PopupPurchaseBtnIAPItem>("n0"); }

    Ref<PopupPurchaseBtnIAPItem> _purchaseBtn;
};

}  // namespace quindle
