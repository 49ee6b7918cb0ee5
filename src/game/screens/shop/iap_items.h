// The things for sale in the shop and its pop-ups. An item shows its product's price and asks the store for the
// purchase; IAPCenter grants it.
#pragma once

#include <string>

#include "bindings/Game/UIPopupCountDownCom.h"
#include "bindings/Game/UIPurchaseBtn.h"
#include "toolkit/button.h"

namespace quindle {

// "20%"
std::string PercentText(int percent);
// "20 Gems", translated.
std::string GemsText(int gems);

// Its item has the controller "ctrlState" and the text "lblPrice".
class IAPItemBase : public ui::Button {
public:
    enum Page { kNoPrice, kForSale, kBought };

    virtual void UpdateState();

protected:
    virtual std::string itemId() const { return {}; }
    virtual bool hasBuyIt() const { return false; }

    void OnConstruct() override;
    void OnPlaced() override { UpdateState(); }

private:
    void OnItemClick();
    void OnPurchaseClick() const;
    void OnIapReady() { UpdateState(); }
    void OnIapBuy(const std::string& id);

    ui::Controller* ctrlState = nullptr;
};

// A one-time pack, which is sold at a discount while the rotation offers one of its family.
class DiscountablePackItem : public IAPItemBase {
public:
    void UpdateState() override;

protected:
    explicit DiscountablePackItem(const char* fullPriceId) : _fullPriceId(fullPriceId) {}

    virtual ui::Node* txtGemCnt() const { return GetChild("txtGemCnt"); }

private:
    std::string itemId() const override;
    void OnConstruct() override;
    void UpdateDiscount();

    const char* _fullPriceId;
    UI::Game::UIPopupCountDownCom* comCountDown = nullptr;
    UI::Game::UIPurchaseBtn* btnPurchase = nullptr;
};

class SuperPackIAPItm : public DiscountablePackItem {
public:
    SuperPackIAPItm();

private:
    bool hasBuyIt() const override;
    ui::Node* txtGemCnt() const override { return GetChild<ui::Panel>("comContent")->GetChild("txtGemCnt"); }
};

class RemoveAdIAPItem : public DiscountablePackItem {
public:
    RemoveAdIAPItem();

private:
    bool hasBuyIt() const override;
};

// Sells the gem pack of its "ctrlType" page.
class GemPackIAPItm : public IAPItemBase {
public:
    static constexpr int GEM4FREE = 3;

    // Each gives 0 for a product of another kind.
    static int FetchGemCntInPack(std::string_view id);
    static int FetchDiscountedGemCnt(std::string_view id);

private:
    std::string itemId() const override;
    void OnPlaced() override;
};

class AdGemGiftPackItem : public IAPItemBase {
private:
    std::string itemId() const override;
};

class PopupPurchaseBtnIAPItem : public IAPItemBase {
public:
    void ChangeProductId(std::string id);

private:
    std::string itemId() const override { return _productId; }

    std::string _productId;
};

}  // namespace quindle
