// The shop's logic: the no-ads flag, the one-time packs that were bought, the rotation of discounts, and the grant of a
// pack when the store reports that it was paid for.
#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "foundation/base/singleton.h"
#include "game/services/shop/iap_product_id.h"
#include "windows/window_id.h"

namespace quindle {

// One slot of the rotation; an empty id is a pause between offers.
struct DiscountedProduct {
    std::string_view id;
    int dur = 0;  // seconds
};

class IAPCenter : public SingletonBase<IAPCenter> {
public:
    // The products that are bought once, in the order of the catalogue.
    static const std::vector<std::string_view> NON_CONSUMABLE_PRODUCTID;
    // The percent off of each discounted product.
    static const std::map<std::string_view, int> dicProductDiscountPercent;
    // The gem counter leads to the shop only above this level.
    static constexpr int SHOW_SHOP_ICON_MAPLEVEL = 2;
    // Hears of granted gems just before they are credited; the gem counter lets them fly in.
    static inline Delegate<void(int gems)> onGemFlyIn;

    void Init() { _hasInit = true; }
    void InitThirdIAP() {}
    // At game entry: loads what was bought, listens to the store, brings the rotation up to date and starts the store.
    void StartStore();
    void InitModel();
    // The part of InitModel that cannot wait for game entry, because ads start on the title screen.
    void LoadNoAd();
    void InitControl();
    bool hasInit() const { return _hasInit; }
    bool hasIAPReady() const { return _hasIAPReady; }

    bool isNoAd() const { return _isNoAd; }
    // While loading (`isInit`) the flag is not written back.
    void SetIsNoAd(bool value, bool isInit = false);
    void DevSetNoAd(bool value) { SetIsNoAd(value, true); }
    bool hasPurchased(std::string_view id) const;
    void SetPurchased(const std::string& id);
    bool HasPurchasedSuperPack() const;
    static void AddGem(int gems);

    static bool IsNoAdPack(std::string_view id) { return IAPProductId::IsOf(id, IAPProductId::Family::NoAdsPack); }
    static bool IsSuperPack(std::string_view id) { return IAPProductId::IsOf(id, IAPProductId::Family::SuperPack); }
    static bool IsGemPack(std::string_view id) { return IAPProductId::IsOf(id, IAPProductId::Family::DiscountedGems); }
    static int DiscountPercent(std::string_view id);

    // Empty between offers.
    std::string discountedProductId() const;
    // The running offer when it is of that product's family, else the product itself.
    std::string OfferOrDefault(const std::string& productId) const;
    uint32_t discountEndTime() const { return _discountEndTime; }
    void SetDiscountEndTime(uint32_t utc);
    // 0 once the running slot has ended.
    uint32_t discountSecondsLeft() const;
    int curDiscountIdx() const { return _curDiscountIdx; }
    void SetCurDiscountIdx(int index);
    // Moves on by one slot if the running one has ended, however long ago that was.
    void RefreshDiscountData();
    void ResetDiscountData();
    // For a developer to jump about in the rotation.
    void testCurDiscountIdx(int index) { SetCurDiscountIdx(index); }
    void testCurDiscountEndTime(uint32_t utc) { SetDiscountEndTime(utc); }

    // The automatic pop-ups and the mini icons are switched off.
    bool CanShowIAPPopup() const { return false; }
    bool CanShowDiscountPopup() const { return false; }
    void EnterPark() {}
    void CheckShowPopupWindow() {}
    void ShowDefaultPopupWindow();
    void ShowDiscountedPopupWindow();

    void OnIAPInitComplete(const std::any&);
    void OnIAPProcessComplete(const std::any& purchase);
    void OnIAPPurchaseFail(const std::any& code);

private:
    void Grant(const IAPProductId::Product& product);
    bool IsDiscountedProductValid(const DiscountedProduct& slot) const;
    int FindNextValidDiscountIdx() const;
    static void OpenAutoPopup(WindowId window);

    bool _hasInit = false;
    bool _hasIAPReady = false;
    bool _isNoAd = false;
    std::vector<std::string> _lstPurchasedItems;
    bool _popupedWindow = false;
    uint32_t _discountEndTime = 0;  // UTC seconds; 0 while no slot runs
    int _curDiscountIdx = 0;        // -1 for none
};

}  // namespace quindle
