/*
 * Checks what purchases grant and report, how the discount rotation moves and what happens when a
 * store review cannot run. Purchases go through the offline dialog, after which gems, saved
 * preferences and recorded events are compared. The product tables are checked without starting
 * the services.
 */
#include "engine/storage/prefs.h"
#include "foundation/time/time_utils.h"
#include "game/services/shop/store_review.h"
#include "services_fixture.h"

namespace quindle {
namespace {

using namespace IAPProductId;

TEST_F(Services, GemsAreGrantedEveryTimeAndPacksOnlyOnce) {
    Start(5);
    // Gem packs pay out each time, so GEM_4 gives 90 twice. The second NO_ADS_PACK gives 0 because
    // it is already owned, and it sends no event either: eight purchases make seven "purchase"
    // events. The saved list holds only the packs that are bought once, in the order of buying.
    const std::pair<const char*, int> kPurchases[] = {
        {GEM_4, 90}, {GEM_4, 90},       {GEM_PACK_2, 30}, {GEM_PACK_350_OFF30, 350},
        {NO_AD, 0},  {NO_ADS_PACK, 20}, {NO_ADS_PACK, 0}, {SUPER_PACK_V2, 40}};
    for (const auto& [id, gems] : kPurchases) {
        const int before = BusParkModel::inst()->gem();
        Buy(id);
        EXPECT_EQ(BusParkModel::inst()->gem() - before, gems) << id;
    }
    EXPECT_TRUE(AdGlobalBuffer::inst()->hadBuySuperPack());
    EXPECT_EQ(Prefs::GetString("purchased_items"),
              fmt::format(R"({{"Items":["{}","{}","{}"]}})", NO_AD, NO_ADS_PACK, SUPER_PACK_V2));
    ASSERT_EQ(Sent("purchase").size(), 7u);
    EXPECT_EQ(Sent("purchase")[0]["revenue"].AsDouble(), 29.99);
    EXPECT_EQ(Sent("__iap__").size(), 7u);
}

TEST_F(Services, TheSocialPurchaseEventCarriesTheLevelOfTheAnalyticsOne) {
    Start(5, R"({"deep_link": "https://example.com/summer"})");
    // Only a player who came through a social link is reported to the social side, once its link has been read.
    RunSeconds(1);
    Buy(GEM_4);
    ASSERT_EQ(Sent("purchase").size(), 1u);
    ASSERT_EQ(Sent("fb_IAP").size(), 1u);
    const Json purchase = Sent("purchase")[0], social = Sent("fb_IAP")[0];
    EXPECT_EQ(purchase["zenk_lv"].AsInt(), 5);
    // The social side is sent texts.
    EXPECT_EQ(social["zenk_lv"].AsString(), "5");
    EXPECT_EQ(social["purchase_id"].AsString(), purchase["purchase_id"].AsString());
}

TEST(IAPCenter, OnlyTheAdFreePacksAreBoughtOnceAndOnlyOffersHaveAPercentOff) {
    // The whole list is compared in order, so a new one-time product has to be added here as well.
    EXPECT_THAT(IAPCenter::NON_CONSUMABLE_PRODUCTID,
                ::testing::ElementsAre(RM_AD, NO_AD, NO_ADS_PACK, NO_ADS_PACK_OFF20, NO_ADS_PACK_OFF50, SUPER_PACK,
                                       SUPER_PACK_V2, SUPER_PACK_V2_OFF10, SUPER_PACK_V2_OFF20));
    const std::map<std::string_view, int> kPercents = {
        {NO_ADS_PACK_OFF20, 20}, {NO_ADS_PACK_OFF50, 50},  {SUPER_PACK_V2_OFF10, 10}, {SUPER_PACK_V2_OFF20, 20},
        {GEM_PACK_20_OFF20, 20}, {GEM_PACK_230_OFF20, 20}, {GEM_PACK_350_OFF30, 30}};
    EXPECT_EQ(IAPCenter::dicProductDiscountPercent, kPercents);
    EXPECT_EQ(IAPCenter::DiscountPercent(""), 0);
    EXPECT_EQ(DEFAULT_IAP_PRICE_DOLLAR.size(), 19u);
    EXPECT_EQ(ListPrice(GEM_PACK_350_OFF30), 51.99);
    // An unknown product has a price of 0 instead of an error.
    EXPECT_EQ(ListPrice("com.games.bus.quindle.unknown"), 0);
}

TEST_F(Services, TheRotationMovesOneSlotAtATimeAndSkipsWhatIsOwned) {
    // A slot out of range and an end time long past must be in the save before Start reads it; the
    // rotation then begins at slot 0.
    Prefs::SetInt("discounted_product_idx", 99);
    Prefs::SetInt("discount_end_time", 5);
    Start(5);
    const auto after = [this](double seconds) {
        // Jumps the clock in one go and refreshes once, so a single call can show at most what one
        // refresh does.
        Time::AdvanceVirtualClock(seconds);
        shop.RefreshDiscountData();
        return shop.curDiscountIdx();
    };
    EXPECT_EQ(shop.discountedProductId(), NO_ADS_PACK_OFF20);
    // The offer still holds when its time has just run out, and one second later the empty slot 1
    // follows. A million seconds then moves one slot, not many. Once ads are removed, the rotation
    // goes from 3 straight to 6.
    EXPECT_EQ(after(shop.discountSecondsLeft()), 0);
    EXPECT_EQ(after(1), 1);
    EXPECT_EQ(shop.discountedProductId(), "");
    EXPECT_EQ(after(1e6), 2);

    shop.SetIsNoAd(true);
    EXPECT_EQ(after(1e6), 3);
    EXPECT_EQ(after(1e6), 6);
    Buy(SUPER_PACK_V2_OFF20);
    // Buying the current offer moves the rotation on at once, with no time passing.
    EXPECT_EQ(after(0), 7);

    shop.SetCurDiscountIdx(13);
    EXPECT_EQ(after(1e6), 8);
}

struct BrokenReview : IReviewService {
    void RequestReview(std::function<void(std::optional<std::string>)> answer) override { answer(std::nullopt); }
    // The request above answers with nothing, so there is no review to launch and this must not be
    // reached.
    void LaunchReview(const std::string&, std::function<void(ServiceError)>) override { FAIL(); }
};

TEST_F(Services, AReviewThatCannotRunOpensTheStorePage) {
    Outside().review = std::make_shared<BrokenReview>();
    Start(7);
    ZenkReviewManager::RequestStoreReview();
    RunFrames(2);
    EXPECT_EQ(Sent("open_url").at(0)["url"].AsString(), "market://details?id=com.games.bus.quindle");
}

}  // namespace
}  // namespace quindle
