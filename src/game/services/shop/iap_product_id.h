// The shop's catalogue: the store's product identifiers, what each costs and what it grants.
#pragma once

#include <map>
#include <span>
#include <string>

namespace quindle::IAPProductId {

inline constexpr const char* RM_AD = "com.games.bus.quindle.removead";
inline constexpr const char* NO_AD = "com.games.bus.quindle.noad";
inline constexpr const char* NO_ADS_PACK = "com.games.bus.quindle.noadpack";
inline constexpr const char* NO_ADS_PACK_OFF20 = "com.games.bus.quindle.noadpack_off20";
inline constexpr const char* NO_ADS_PACK_OFF50 = "com.games.bus.quindle.noadpack_off50";
inline constexpr const char* SUPER_PACK = "com.games.bus.quindle.superpack";
inline constexpr const char* SUPER_PACK_V2 = "com.games.bus.quindle.superpack_v2";
inline constexpr const char* SUPER_PACK_V2_OFF10 = "com.games.bus.quindle.superpack_v2_off10";
inline constexpr const char* SUPER_PACK_V2_OFF20 = "com.games.bus.quindle.superpack_v2_off20";
inline constexpr const char* GEM_1 = "com.games.bus.quindle.gem_10";
inline constexpr const char* GEM_2 = "com.games.bus.quindle.gem_30";
inline constexpr const char* GEM_3 = "com.games.bus.quindle.gem_60";
inline constexpr const char* GEM_4 = "com.games.bus.quindle.gem_90";
inline constexpr const char* GEM_5 = "com.games.bus.quindle.gem_200";
inline constexpr const char* GEM_6 = "com.games.bus.quindle.gem_500";
inline constexpr const char* GEM_PACK_2 = "com.games.bus.quindle.gempack_30";
inline constexpr const char* GEM_PACK_20_OFF20 = "com.games.bus.quindle.gempack_20_off20";
inline constexpr const char* GEM_PACK_230_OFF20 = "com.games.bus.quindle.gempack_230_off20";
inline constexpr const char* GEM_PACK_350_OFF30 = "com.games.bus.quindle.gempack_350_off30";

enum class Family {
    RemoveAds,       // no ads, and nothing else
    NoAdsPack,       // no ads and gems
    FirstSuperPack,  // no longer sold, but still owned by some
    SuperPack,       // no ads, the lasting bonus and gems
    Gems,
    GiftGems,
    DiscountedGems,
};

struct Product {
    std::string_view id;
    Family family;
    double listPriceDollar;
    int gems;
    int discountPercent = 0;

    // As the store lists it.
    std::string Title() const;
    bool grantsBonus() const { return family == Family::FirstSuperPack || family == Family::SuperPack; }
    // Exactly the products that remove ads can be bought only once.
    bool isOneTime() const { return family == Family::RemoveAds || family == Family::NoAdsPack || grantsBonus(); }
};

std::span<const Product> Catalogue();
// The list prices in dollars by id, from the catalogue; the purchase event reports its revenue from them.
extern const std::map<std::string_view, double> DEFAULT_IAP_PRICE_DOLLAR;
// Null for an unknown id.
const Product* Find(std::string_view id);
bool IsOf(std::string_view id, Family family);
// These give 0 for an unknown id.
double ListPrice(std::string_view id);
int GemsIn(std::string_view id);

}  // namespace quindle::IAPProductId
