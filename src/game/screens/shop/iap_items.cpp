/*
 * An item's product id drives everything here: its price, its page, its purchase and which IAP_BUY
 * messages concern it. Subclasses supply the id and whether the pack is owned, and IAPItemBase
 * does the rest, refreshing on placing, on IAP_READY and on a matching IAP_BUY. Discounted packs
 * add a timer that keeps the countdown current.
 */
#include "game/screens/shop/iap_items.h"

#include "foundation/base/msg_type.h"
#include "foundation/texts/game_text.h"
#include "foundation/time/time_manager.h"
#include "game/screens/counters/gem_com.h"
#include "game/services/shop/iap_center.h"
#include "sdk/third_sdk.h"

namespace quindle {
namespace {

using namespace IAPProductId;

// By the page of "ctrlType".
constexpr std::array _arrGemPackItemId = {GEM_1, GEM_2, GEM_3, GEM_4, GEM_5, GEM_6};

}  // namespace

std::string PercentText(int percent) {
    return fmt::format("{0}%", percent);
}

std::string GemsText(int gems) {
    return GameText::Format(GameText::STORE_TEXT_5(), gems);
}

void IAPItemBase::OnConstruct() {
    ctrlState = GetController("ctrlState");
    MsgType::IAP_READY.Add(this, &IAPItemBase::OnIapReady);
    MsgType::IAP_BUY.Add(this, &IAPItemBase::OnIapBuy);
    onClick.Add(this, &IAPItemBase::OnItemClick);
}

void IAPItemBase::UpdateState() {
    // Ownership is asked first, so an owned pack reads as bought even when the store has no price
    // for it.
    if (hasBuyIt()) return ctrlState->SetPage(kBought);
    // An item without a product yet, such as a pop-up's button before ChangeProductId, does not
    // trouble the store and ends up on kNoPrice.
    const std::string price = itemId().empty() ? "" : ThirdSDK::inst()->GetIapPrice(itemId());
    ctrlState->SetPage(price.empty() ? kNoPrice : kForSale);
    GetChild("lblPrice")->SetText(price);
}

void IAPItemBase::OnItemClick() {
    UIGemCom::posLastGemBuy = globalCenter();
    // The page doubles as the guard: without a price, or once bought, a click starts no purchase.
    if (ctrlState->page() == kForSale) OnPurchaseClick();
}

void IAPItemBase::OnPurchaseClick() const {
    ThirdSDK::inst()->DoIapPurchase(itemId());
}

void IAPItemBase::OnIapBuy(const std::string& id) {
    if (id == itemId()) UpdateState();
}

std::string DiscountablePackItem::itemId() const {
    // Asked anew on each call, so the id can change while the item is on show, as the rotation
    // moves.
    return IAPCenter::inst()->OfferOrDefault(_fullPriceId);
}

void DiscountablePackItem::OnConstruct() {
    // The base binds ctrlState, which UpdateState needs. The two children below must be bound
    // before UpdateDiscount first runs, as it uses them unchecked.
    IAPItemBase::OnConstruct();
    comCountDown = GetChild<UI::Game::UIPopupCountDownCom>("comCountDown");
    btnPurchase = GetChild<UI::Game::UIPurchaseBtn>("btnPurchase");
    txtGemCnt()->SetText(GemsText(GemsIn(_fullPriceId)));
    TimeManager::Add(1, {this, &DiscountablePackItem::UpdateDiscount}, true, this);
}

void DiscountablePackItem::UpdateState() {
    IAPItemBase::UpdateState();
    UpdateDiscount();
}

void DiscountablePackItem::UpdateDiscount() {
    // An owned pack counts as undiscounted, which hides both the mark and the countdown.
    const int percent = hasBuyIt() ? 0 : IAPCenter::DiscountPercent(itemId());
    const uint32_t secondsLeft = IAPCenter::inst()->discountSecondsLeft();
    btnPurchase->ctrlDiscount->SetPage(percent > 0 ? 1 : 0);
    comCountDown->SetVisible(percent > 0 && secondsLeft > 0);
    if (percent <= 0) return;

    comCountDown->txtTime->SetText(GameTool::FormatSecond(secondsLeft));
    btnPurchase->comDiscountValue->txtDiscount->SetText(PercentText(percent));
    // The old price is that of the full-price product, while lblPrice shows the one on offer.
    btnPurchase->comOldPrice->txtOldPrice->SetText(ThirdSDK::inst()->GetIapPrice(_fullPriceId));
}

SuperPackIAPItm::SuperPackIAPItm() : DiscountablePackItem(SUPER_PACK_V2) {}

bool SuperPackIAPItm::hasBuyIt() const {
    return IAPCenter::inst()->HasPurchasedSuperPack();
}

RemoveAdIAPItem::RemoveAdIAPItem() : DiscountablePackItem(NO_ADS_PACK) {}

bool RemoveAdIAPItem::hasBuyIt() const {
    return IAPCenter::inst()->isNoAd();
}

int GemPackIAPItm::FetchGemCntInPack(std::string_view id) {
    return IsOf(id, Family::Gems) ? GemsIn(id) : 0;
}

int GemPackIAPItm::FetchDiscountedGemCnt(std::string_view id) {
    return IAPCenter::IsGemPack(id) ? GemsIn(id) : 0;
}

std::string GemPackIAPItm::itemId() const {
    // Page 0 sells GEM_1 and page 5 GEM_6; at() throws for a page outside the table.
    return _arrGemPackItemId.at(GetController("ctrlType")->page());
}

void GemPackIAPItm::OnPlaced() {
    IAPItemBase::OnPlaced();
    GetChild("lblCnt")->SetText(std::to_string(FetchGemCntInPack(itemId())));
}

std::string AdGemGiftPackItem::itemId() const {
    return GEM_PACK_2;
}

void PopupPurchaseBtnIAPItem::ChangeProductId(std::string id) {
    // Price and page are written only by UpdateState, so a new id would not show without it.
    _productId = std::move(id);
    UpdateState();
}

}  // namespace quindle
