/*
 * Loads the shop's saved state, turns store events into grants, and steps through a fixed ring of
 * timed discount slots. StartStore sets this up in order: saved purchases and rotation, listeners,
 * then the store itself. A paid purchase goes from OnIAPProcessComplete through Grant, which
 * updates the no-ads flag, bonus, gems and purchase record; the flag and the record then decide
 * which slots are worth offering. The rotation has no timer here and moves when
 * RefreshDiscountData is called.
 */
#include "game/services/shop/iap_center.h"

#include <algorithm>

#include "foundation/base/clog.h"
#include "foundation/base/msg_type.h"
#include "foundation/saved/prefs_def.h"
#include "foundation/saved/prefs_json.h"
#include "foundation/texts/game_text.h"
#include "foundation/time/time_utils.h"
#include "game/services/analytics/analystics_util.h"
#include "game/state/ad_global_buffer.h"
#include "game/state/bus_park_model.h"
#include "game/state/saved_values.h"
#include "sdk/third_sdk.h"
#include "windows/win_tool.h"

namespace quindle {
namespace {

constexpr int kHour = 3600;
constexpr DiscountedProduct kPause = {"", kHour};
// Offers and pauses alternate, and the first slot follows the last. With no slot skipped, a round
// takes 32 + 12 + 7 = 51 hours. Saved indexes are positions in this table, so reordering it
// changes which offer a player's saved index means.
constexpr DiscountedProduct lstDiscountedProduct[] = {
    {IAPProductId::NO_ADS_PACK_OFF20, 8 * kHour},  kPause, {IAPProductId::SUPER_PACK_V2_OFF10, 8 * kHour}, kPause,
    {IAPProductId::NO_ADS_PACK_OFF50, 8 * kHour},  kPause, {IAPProductId::SUPER_PACK_V2_OFF20, 8 * kHour}, kPause,
    {IAPProductId::GEM_PACK_230_OFF20, 4 * kHour}, kPause, {IAPProductId::GEM_PACK_20_OFF20, 4 * kHour},   kPause,
    {IAPProductId::GEM_PACK_350_OFF30, 4 * kHour}, kPause,
};
constexpr int kSlotCount = std::size(lstDiscountedProduct);

bool IsSlot(int index) {
    return index >= 0 && index < kSlotCount;
}

std::vector<std::string_view> OneTimeProducts() {
    std::vector<std::string_view> ids;
    for (const IAPProductId::Product& product : IAPProductId::Catalogue())
        if (product.isOneTime()) ids.push_back(product.id);
    return ids;
}

std::map<std::string_view, int> DiscountPercents() {
    std::map<std::string_view, int> percents;
    for (const IAPProductId::Product& product : IAPProductId::Catalogue())
        if (product.discountPercent > 0) percents.emplace(product.id, product.discountPercent);
    return percents;
}

}  // namespace

// Both tables are filled during static initialisation. That works in any file order because the
// catalogue's array is constexpr, and the views stay valid because they point at string literals.
const std::vector<std::string_view> IAPCenter::NON_CONSUMABLE_PRODUCTID = OneTimeProducts();
const std::map<std::string_view, int> IAPCenter::dicProductDiscountPercent = DiscountPercents();

void IAPCenter::StartStore() {
    // The purchases must be loaded before the listeners are added: against an empty list, a
    // repeated report of an owned one-time product would be granted again. The refresh needs the
    // loaded index, end time and no-ads flag.
    InitModel();
    InitControl();
    RefreshDiscountData();

    std::vector<StoreProduct> products;
    for (const auto& product : IAPProductId::Catalogue())
        products.push_back({std::string(product.id), product.Title(), product.listPriceDollar});
    ThirdSDK::inst()->InitIap(products);
}

void IAPCenter::InitModel() {
    _lstPurchasedItems =
        PrefsJsonUtil::GetList<std::string>(PrefsDef::PURCHASED_ITEMS).value_or(std::vector<std::string>());
    _curDiscountIdx = Saved::ReadInt(PrefsDef::DISCOUNTED_PRODUCT_IDX, -1, -1, kSlotCount - 1);
    _discountEndTime = static_cast<uint32_t>(Saved::ReadInt(PrefsDef::DISCOUNT_END_TIME, 0));
    LoadNoAd();
}

// InitModel calls this again later; if the flag is unchanged by then, SetIsNoAd returns early and
// sends no second NO_AD_UPDATE.
void IAPCenter::LoadNoAd() {
    SetIsNoAd(Prefs::GetInt(PrefsDef::HAS_BUY_NO_AD) == 1, true);
}

void IAPCenter::InitControl() {
    ThirdSDK* sdk = ThirdSDK::inst();
    sdk->AddListener(THIRD_EVENT_TYPE::TET_IAP_PURCHASE_FAILED, {this, &IAPCenter::OnIAPPurchaseFail});
    sdk->AddListener(THIRD_EVENT_TYPE::TET_IAP_PURCHASE_OK, {this, &IAPCenter::OnIAPProcessComplete});
    sdk->AddListener(THIRD_EVENT_TYPE::TET_IAP_INIT_COMPLETE, {this, &IAPCenter::OnIAPInitComplete});
}

void IAPCenter::OnIAPInitComplete(const std::any&) {
    _hasIAPReady = true;
    MsgType::IAP_READY();
}

void IAPCenter::OnIAPProcessComplete(const std::any& purchase) {
    const auto* data = std::any_cast<PurchaseData>(&purchase);
    if (!data) return Log::Error("The store reported a purchase without saying of what");
    const std::string& id = data->productId;
    const IAPProductId::Product* product = IAPProductId::Find(id);
    // An owned one-time product stops here, with no second grant and no IAP_BUY. Gem products are
    // not in this list, so each report of one is granted.
    if (std::ranges::find(NON_CONSUMABLE_PRODUCTID, id) != NON_CONSUMABLE_PRODUCTID.end() && hasPurchased(id)) return;

    CLog::Log("OnIAPProcessComplete with id " + id);
    // An unknown id grants nothing, but IAP_BUY is still sent for it.
    if (product) Grant(*product);
    MsgType::IAP_BUY(id);
    // A slot counts as running while now <= end, so the end is set one second back to let the next
    // refresh move on at once. The id is tested for empty because discountedProductId() is empty
    // during a pause.
    if (!id.empty() && id == discountedProductId()) SetDiscountEndTime(TimeUtils::UtcSecond() - 1);

    // What was paid for must not wait for the next autosave.
    AdGlobalBuffer::inst()->Save();
    Prefs::Save();
}

// For example, SUPER_PACK_V2_OFF10 turns ads off, gives the bonus, adds 40 gems and is recorded as
// bought, while GEM_1 just adds 10 gems and is reported to analytics.
void IAPCenter::Grant(const IAPProductId::Product& product) {
    const std::string id(product.id);
    if (product.isOneTime()) SetIsNoAd(true);
    if (product.grantsBonus()) AdGlobalBuffer::inst()->BuySuperPack();
    if (product.gems > 0) AddGem(product.gems);
    AnalysticsUtil::CollectPurchase(id, false);
    if (product.isOneTime()) SetPurchased(id);
}

void IAPCenter::OnIAPPurchaseFail(const std::any& code) {
    if (const int* number = std::any_cast<int>(&code))
        WinTool::FlashTip(GameText::Format(GameText::STORE_TEXT_1(), *number));
}

void IAPCenter::SetIsNoAd(bool value, bool isInit) {
    if (_isNoAd == value) return;
    _isNoAd = value;
    // DevSetNoAd also skips this write, so its change lasts only until the flag is next loaded.
    if (!isInit) Prefs::SetInt(PrefsDef::HAS_BUY_NO_AD, value ? 1 : 0);
    MsgType::NO_AD_UPDATE();
}

bool IAPCenter::hasPurchased(std::string_view id) const {
    return std::ranges::find(_lstPurchasedItems, id) != _lstPurchasedItems.end();
}

void IAPCenter::SetPurchased(const std::string& id) {
    if (!hasPurchased(id)) _lstPurchasedItems.push_back(id);
    PrefsJsonUtil::SetList(PrefsDef::PURCHASED_ITEMS, _lstPurchasedItems);
}

// Either the bonus or a recorded purchase is enough. FirstSuperPack counts too, so its owners are
// not offered the newer super pack.
bool IAPCenter::HasPurchasedSuperPack() const {
    return AdGlobalBuffer::inst()->hadBuySuperPack() ||
           std::ranges::any_of(IAPProductId::Catalogue(), [this](const auto& product) {
               return product.grantsBonus() && hasPurchased(product.id);
           });
}

void IAPCenter::AddGem(int gems) {
    onGemFlyIn(gems);
    BusParkModel::inst()->AddGem(gems);
}

int IAPCenter::DiscountPercent(std::string_view id) {
    const auto found = dicProductDiscountPercent.find(id);
    return found != dicProductDiscountPercent.end() ? found->second : 0;
}

std::string IAPCenter::discountedProductId() const {
    return IsSlot(_curDiscountIdx) ? std::string(lstDiscountedProduct[_curDiscountIdx].id) : "";
}

// While NO_ADS_PACK_OFF20 runs, NO_ADS_PACK becomes NO_ADS_PACK_OFF20 but SUPER_PACK_V2 stays
// itself. In a pause the empty id belongs to no family, so the product asked for is returned.
std::string IAPCenter::OfferOrDefault(const std::string& productId) const {
    const IAPProductId::Product* product = IAPProductId::Find(productId);
    return product && IAPProductId::IsOf(discountedProductId(), product->family) ? discountedProductId() : productId;
}

uint32_t IAPCenter::discountSecondsLeft() const {
    const uint32_t now = TimeUtils::UtcSecond();
    // The comparison comes first because the subtraction is unsigned and would wrap to a huge
    // number after the end.
    return _discountEndTime > now ? _discountEndTime - now : 0;
}

void IAPCenter::SetDiscountEndTime(uint32_t utc) {
    if (std::exchange(_discountEndTime, utc) != utc) Prefs::SetInt(PrefsDef::DISCOUNT_END_TIME, static_cast<int>(utc));
}

void IAPCenter::SetCurDiscountIdx(int index) {
    if (std::exchange(_curDiscountIdx, index) != index) Prefs::SetInt(PrefsDef::DISCOUNTED_PRODUCT_IDX, index);
}

void IAPCenter::RefreshDiscountData() {
    const uint32_t now = TimeUtils::UtcSecond();
    // A saved index that is no slot starts the rotation again.
    const bool running = _discountEndTime != 0 && IsSlot(_curDiscountIdx);
    if (running && now <= _discountEndTime) return;

    // The new slot gets its full duration from now, so time spent away is not caught up. From
    // index 13 the next is 14 % 14 = 0.
    SetCurDiscountIdx(running ? (_curDiscountIdx + 1) % kSlotCount : 0);
    // If slot 0 comes up when ads are already removed but no super pack is owned, the search
    // passes the pause at 1 and settles on 2.
    if (!IsDiscountedProductValid(lstDiscountedProduct[_curDiscountIdx])) SetCurDiscountIdx(FindNextValidDiscountIdx());
    const DiscountedProduct& slot = lstDiscountedProduct[_curDiscountIdx];
    // A new offer allows one more automatic pop-up; a pause leaves the flag as it was.
    if (!slot.id.empty()) _popupedWindow = false;
    SetDiscountEndTime(now + slot.dur);
}

void IAPCenter::ResetDiscountData() {
    SetDiscountEndTime(0);
    SetCurDiscountIdx(-1);
}

// Pauses and gem packs belong to neither family, so they pass.
bool IAPCenter::IsDiscountedProductValid(const DiscountedProduct& slot) const {
    return !(IsNoAdPack(slot.id) && _isNoAd) && !(IsSuperPack(slot.id) && HasPurchasedSuperPack());
}

// Pauses are passed over, so a refused offer is replaced by another offer. Gem slots are never
// refused: with ads removed and a super pack owned, the search from 0 ends at 8.
int IAPCenter::FindNextValidDiscountIdx() const {
    for (int step = 1; step <= kSlotCount; ++step) {
        const int index = (_curDiscountIdx + step) % kSlotCount;
        if (!lstDiscountedProduct[index].id.empty() && IsDiscountedProductValid(lstDiscountedProduct[index]))
            return index;
    }
    return _curDiscountIdx;
}

void IAPCenter::ShowDefaultPopupWindow() {
    if (_popupedWindow || (_isNoAd && HasPurchasedSuperPack())) return;
    _popupedWindow = true;
    OpenAutoPopup(_isNoAd ? WindowId::IAP_SUPERPACK : WindowId::IAP_NOADPACK);
}

void IAPCenter::ShowDiscountedPopupWindow() {
    const std::string id = discountedProductId();
    if (_popupedWindow || id.empty()) return;
    _popupedWindow = true;
    // The slot was checked when it began, but a pack bought since then may have made the offer
    // pointless.
    if (!IsDiscountedProductValid(lstDiscountedProduct[_curDiscountIdx])) return;
    OpenAutoPopup(IsNoAdPack(id)    ? WindowId::IAP_NOADPACK
                  : IsSuperPack(id) ? WindowId::IAP_SUPERPACK
                                    : WindowId::IAP_GEMPACK);
}

void IAPCenter::OpenAutoPopup(WindowId window) {
    constexpr int kAutoPop = 1;
    WindowManager::Open(window, {kAutoPop});
}

}  // namespace quindle
