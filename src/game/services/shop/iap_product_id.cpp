/*
 * Holds the product table and answers lookups by id from it. Most questions go through Find, while
 * ListPrice reads a map derived from the same table, so a product is added or changed in one
 * place.
 */
#include "game/services/shop/iap_product_id.h"

#include <algorithm>

#include "foundation/texts/game_text.h"

namespace quindle::IAPProductId {
namespace {

using enum Family;

// The gems that come with the one-time packs, at any price.
constexpr int GEM4NOADPACK = 20, GEM4SUPPER = 20, GEM4SUPPERV2 = 40;

// Ids must be unique, because both Find and the price map keep the first match. A discounted
// product carries its own final price: NO_ADS_PACK_OFF20 is listed at 7.99, and its 20 is not
// subtracted again.
constexpr Product kCatalogue[] = {
    {RM_AD, RemoveAds, 2.99, 0},
    {NO_AD, RemoveAds, 3.99, 0},
    {NO_ADS_PACK, NoAdsPack, 9.99, GEM4NOADPACK},
    {NO_ADS_PACK_OFF20, NoAdsPack, 7.99, GEM4NOADPACK, 20},
    {NO_ADS_PACK_OFF50, NoAdsPack, 4.99, GEM4NOADPACK, 50},
    {SUPER_PACK, FirstSuperPack, 7.99, GEM4SUPPER},
    {SUPER_PACK_V2, SuperPack, 14.99, GEM4SUPPERV2},
    {SUPER_PACK_V2_OFF10, SuperPack, 13.99, GEM4SUPPERV2, 10},
    {SUPER_PACK_V2_OFF20, SuperPack, 11.99, GEM4SUPPERV2, 20},
    {GEM_1, Gems, 2.99, 10},
    {GEM_2, Gems, 9.99, 30},
    {GEM_3, Gems, 19.99, 60},
    {GEM_4, Gems, 29.99, 90},
    {GEM_5, Gems, 49.99, 200},
    {GEM_6, Gems, 99.99, 500},
    {GEM_PACK_2, GiftGems, 9.99, 30},
    {GEM_PACK_20_OFF20, DiscountedGems, 4.99, 20, 20},
    {GEM_PACK_230_OFF20, DiscountedGems, 39.99, 230, 20},
    {GEM_PACK_350_OFF30, DiscountedGems, 51.99, 350, 30},
};

std::map<std::string_view, double> ListPrices() {
    std::map<std::string_view, double> prices;
    for (const Product& product : kCatalogue) prices.emplace(product.id, product.listPriceDollar);
    return prices;
}

}  // namespace

// Unlike the constexpr table, this map is filled at run time, so static initialisers in other
// files cannot rely on it.
const std::map<std::string_view, double> DEFAULT_IAP_PRICE_DOLLAR = ListPrices();

std::string Product::Title() const {
    // The bonus is tested first because super packs are one-time products too and would otherwise
    // be titled as no-ads packs.
    if (grantsBonus()) return GameText::_("Super Pack");
    if (isOneTime()) return gems > 0 ? GameText::_("No Ads Pack") : GameText::_("No Ads");
    return GameText::Format(GameText::STORE_TEXT_5(), gems);
}

std::span<const Product> Catalogue() {
    return kCatalogue;
}

// The pointer leads into the static table, so it stays valid and callers must not free it.
const Product* Find(std::string_view id) {
    const auto found = std::ranges::find(kCatalogue, id, &Product::id);
    return found != std::end(kCatalogue) ? found : nullptr;
}

bool IsOf(std::string_view id, Family family) {
    const Product* product = Find(id);
    return product && product->family == family;
}

double ListPrice(std::string_view id) {
    const auto found = DEFAULT_IAP_PRICE_DOLLAR.find(id);
    return found != DEFAULT_IAP_PRICE_DOLLAR.end() ? found->second : 0;
}

int GemsIn(std::string_view id) {
    const Product* product = Find(id);
    return product ? product->gems : 0;
}

}  // namespace quindle::IAPProductId
