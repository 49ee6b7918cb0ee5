/*
 * Puts the game's offer widgets on a stage one at a time and checks what a click gives, costs and
 * reports. The fixture registers the windows, binds the panel classes and loads the UI packages,
 * while each test calls Start with the level it needs before it shows a widget. Clicks run through
 * the offline video and purchase screens, and the results are read back from the park model, the
 * recorded events and the texts on the stage. Waits in virtual time drive the countdowns.
 */
#include "app/window_table.h"
#include "bindings/Game/UIADMoneyBtn.h"
#include "bindings/Game/UIADProfitBtn.h"
#include "bindings/Game/UIMiniIconNoAdCom.h"
#include "foundation/time/time_utils.h"
#include "game/screens/offers/ad_buff_buttons.h"
#include "game/screens/offers/ad_buttons.h"
#include "game/screens/offers/ad_ticker_com.h"
#include "game/screens/offers/btn_get_skin.h"
#include "game/screens/shop/free_gem_com.h"
#include "game/screens/shop/mini_icons.h"
#include "game/screens/shop/zenk_ui_panel_binder.h"
#include "game/state/bus_model.h"
#include "services_fixture.h"
#include "toolkit/stage.h"
#include "windows/window_manager.h"

namespace quindle {
namespace {

class OfferWidgets : public Services {
protected:
    void SetUp() override {
        WindowTable::RegisterWindows();
        ZenkUIPanelBinder::BindAll();
        for (const char* package : {"UI/Gears", "UI/Game"}) ui::Package::Add(package);
    }
    // An error logged anywhere in a test of this fixture fails it, even when its own checks pass.
    // RemoteReward derives from Services directly and has no such check.
    void TearDown() override { EXPECT_EQ(Log::ErrorCount(), 0); }

    template <class T = ui::Panel>
    static T* Show(std::string_view item) {
        T* widget = ui::CreateAs<T>("Game", item);
        ui::Stage::inst()->AddChild(widget);
        return widget;
    }

    // Shown or not, however deep in its window.
    static UIBtnGetBalloon* FindButton(const ui::Panel& window, std::string_view name) {
        // Goes depth first. A balloon button with another name is still searched as a panel, and
        // nullptr comes back when nothing matches, which then fails in Click.
        for (ui::Node* child : window.children()) {
            if (auto* button = dynamic_cast<UIBtnGetBalloon*>(child); button && button->name == name) return button;
            if (auto* panel = dynamic_cast<ui::Panel*>(child)) {
                if (UIBtnGetBalloon* found = FindButton(*panel, name)) return found;
            }
        }
        return nullptr;
    }

    static std::string TextOf(std::string_view path) {
        const ui::Node* node = ui::FindShownNode(path);
        // A node that is missing and one that is not shown both read as "hidden", so a check for
        // "not hidden" proves that the text is on display.
        return node ? node->text() : "hidden";
    }

    BusParkModel& model = *BusParkModel::inst();
};

TEST_F(OfferWidgets, GemsComeFirstExceptOnAVideoOnlyButton) {
    Start(5);
    model.AddGem(3);
    UIBtnWatchAd* video = Show<UIBtnWatchAd>("BtnWatchAd");
    EXPECT_EQ(video->ctrlState->page(), 0);
    Click(video);
    // Closing the video early gives nothing, and the three gems prove that this button did not
    // fall back on them.
    Click("@rewarded/btnClose");
    EXPECT_EQ(model.gem(), 3);

    auto* refill = Show("BalloonAskFrame")->GetChild<UIBtnGetBalloon>("btnGetStaff");
    int rewards = 0;
    refill->OnVideoRwd.Add(this, [&](bool) { ++rewards; });
    Click(refill);
    // The refill costs two gems, 3 - 2 = 1. One gem is too few for another refill, so the button
    // is back on page 0 and the next click plays a video.
    EXPECT_EQ(model.gem(), 1);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(refill->ctrlState->page(), 0);

    Click(refill);
    WatchVideo();
    EXPECT_EQ(rewards, 2);
    EXPECT_EQ(Sent("ad_showed").back()["scene"].AsString(), "scn_video_balloon");

    Click(refill);
    // The button goes away while its video is still open, so the end of that video must not reach
    // the handler added above.
    refill->Dispose();
    WatchVideo();
    EXPECT_EQ(rewards, 2);
}

TEST_F(OfferWidgets, EveryRefillOrHireButtonReportsItsOwnPlacement) {
    Start(5);
    const std::array<std::array<const char*, 3>, 11> buttons = {{
        {"BalloonAskFrame", "btnGetStaff", "scn_video_balloon"},
        {"BalloonMakeFrame", "btnMoreBalloon", "scn_video_balloon"},
        {"HatAskFrame", "btnGetStaff", "scn_video_hat"},
        {"HatMakeFrame", "btnMoreBalloon", "scn_video_hat"},
        {"ColaAskFrame", "btnGetStaff", "scn_video_cola"},
        {"ColaMovingFrame", "btnMoreBalloon", "scn_video_cola"},
        {"ToiletPaperAskFrame", "btnGetStaff", "scn_video_toilet_cleaner"},
        {"ToiletPaperMovingFrame", "btnMoreBalloon", "scn_video_toilet_cleaner"},
        {"IdleMainFrame", "btnToiletCleaner", "scn_video_toilet_cleaner"},
        {"FireAskFrame", "btnGetStaff", "scn_video_fire_auto"},
        {"FireFightFrame", "btnMoreBalloon", "scn_video_fire_auto"},
    }};
    for (const auto& [frame, name, placement] : buttons) {
        ui::Panel* window = Show(frame);
        // Searches by name instead of by shown path, because a button may be hidden in a freshly
        // created frame.
        Click(FindButton(*window, name));
        WatchVideo();
        ASSERT_FALSE(Sent("ad_showed").empty());
        EXPECT_EQ(Sent("ad_showed").back()["scene"].AsString(), placement) << frame;
        // Without this, a row that shows no ad could pass on the event of the row before it, since
        // neighbouring rows often share a placement.
        events.clear();
        window->Dispose();
    }
}

TEST_F(OfferWidgets, TheMoneyRewardFollowsTheLevelAndTheBuffs) {
    Start(1);
    const auto rewardAt = [](int level) {
        // Leaves the game at this level, so after a call the level is that of the last amount
        // asked for.
        BusParkGlobal::SetGameLv(level);
        return AdMoneyBtn::FetchCurMoneyCnt();
    };
    // These amounts are without a buff, which is why AddProfit comes after the loop. The last two
    // rows show the amount levelling off: level 1000 pays no more than level 93.
    const std::pair<int, int> kRewards[] = {{1, 300},    {4, 550},     {5, 800},      {8, 1120},
                                            {10, 2200},  {11, 2300},   {14, 2500},    {20, 5300},
                                            {50, 81300}, {93, 634900}, {1000, 634900}};
    for (const auto& [level, money] : kRewards) EXPECT_EQ(rewardAt(level), money) << level;
    AdGlobalBuffer::inst()->AddProfit();
    EXPECT_EQ(rewardAt(3), 300);
    // The profit buff multiplies by 1.3, so the 800 of level 5 becomes 1040, while level 3 stays
    // at 300.
    EXPECT_EQ(rewardAt(5), 1040);
}

struct RemoteSuitcase {
    const char* factor;
    int floorIdx, level;
    int64_t money;
};
class RemoteReward : public Services, public ::testing::WithParamInterface<RemoteSuitcase> {};

TEST_P(RemoteReward, IsScaledWithinSaneBounds) {
    const RemoteSuitcase remote = GetParam();
    Start(remote.level,
          fmt::format(R"({{"remote_config": {{"suitcase_t_type": 1, "suitcase_t_val": "{}", "suitcase_t_lv": {}}}}})",
                      remote.factor, remote.floorIdx));
    EXPECT_EQ(AdMoneyBtn::FetchCurMoneyCnt(), remote.money);
}

// With a starting level of 12, level 12 still pays 2500 and level 13 is the first to pay more. A
// factor of 0.5 does not push the amount below 2500, and "nan" leaves the 5300 that level 20 pays
// without remote settings. A negative starting level still works, giving 800 * 2 = 1600 at level
// 5. Even 1e30 must end in a finite amount that fits 32 bits.
INSTANTIATE_TEST_SUITE_P(Offers, RemoteReward,
                         ::testing::Values(RemoteSuitcase{"1.5", 12, 12, 2500}, RemoteSuitcase{"1.5", 12, 13, 3740},
                                           RemoteSuitcase{"0.5", 12, 13, 2500}, RemoteSuitcase{"nan", 12, 20, 5300},
                                           RemoteSuitcase{"2", -5, 5, 1600}, RemoteSuitcase{"1", 150, 200, 634900},
                                           RemoteSuitcase{"1e30", 12, 20, 858993472}));

TEST_F(OfferWidgets, TheIdleAdIsAnnouncedAndAStoreVisitRestartsTheCount) {
    Start(4, R"({"remote_config": {"intv_show_itst": 8}})");
    UIADTickerCom* ticker = Show<UIADTickerCom>("ADTickerCom");
    RunSeconds(2.5f);
    EXPECT_EQ(TextOf("txtTime"), "hidden");
    RunSeconds(2);
    EXPECT_EQ(TextOf("txtTime"), "3");
    ticker->puse = true;
    RunSeconds(3);
    EXPECT_EQ(TextOf("txtTime"), "hidden");
    ticker->puse = false;
    // The three paused seconds already belong to the new count. With these four, 7 of the 8
    // seconds are over and 1 is left, so the ad opens after one more.
    RunSeconds(4);
    EXPECT_EQ(TextOf("txtTime"), "1");
    EXPECT_EQ(Screen(), "");
    RunSeconds(1);
    EXPECT_EQ(Screen(), "@interstitial");
}

TEST_F(OfferWidgets, ABuffButtonSellsItsBuffAndTheTickerCountsItDown) {
    Start(5);
    // Registration has to come before Show, since the class is chosen when the item is created.
    ui::ClassFactory::Register<AdProfitBtn>(UI::Game::UIADProfitBtn::URL);
    ui::ClassFactory::Register<AdMoneyBtn>(UI::Game::UIADMoneyBtn::URL);
    ui::Panel* profit = Show("ADProfitBtn");
    ui::Panel* money = Show("ADMoneyBtn");
    const ui::Panel* ticker = Show("AdMonopolyBtn");
    AdBuffBtnBase::ShowBuff(GLOBAL_BUFF::PROFIT);
    EXPECT_FALSE(money->visible() || ticker->visible());
    Click(profit);
    WatchVideo();
    // The click that ends the video runs another half second, so the five minutes may already have
    // lost their first second.
    EXPECT_THAT(TextOf("comCountDown/txtTime"), ::testing::AnyOf("05:00", "04:59"));

    // A running countdown keeps its button, and a player without ads pays gems.
    AdBuffBtnBase::ShowBuff(GLOBAL_BUFF::MONEY);
    shop.SetIsNoAd(true);
    model.AddGem(2);
    const BigInt before = model.money();
    Click(money);
    // The profit buff bought above is still running, so the 800 of level 5 pays 1040. The price is
    // the two gems just added.
    EXPECT_EQ(model.money() - before, 1040);
    EXPECT_EQ(model.gem(), 0);
    EXPECT_TRUE(profit->visible());

    // Two seconds more than the five minutes of the buff, so that its end has been handled.
    RunSeconds(302);
    EXPECT_FALSE(profit->visible() || ticker->visible());
}

TEST_F(OfferWidgets, TheSkinButtonUnlocksItsBusOrLeadsToTheShop) {
    Start(12);
    UIBtnGetSkin* button = Show<UIBtnGetSkin>("BtnGetSkin");
    button->InitBus(2);
    Click(button);
    WatchVideo();
    EXPECT_EQ(BusModel::inst()->curBusIdx(), 2);

    shop.SetIsNoAd(true);
    Click(button);
    EXPECT_TRUE(WindowManager::IsOpened(WindowId::IAP));
    EXPECT_EQ(model.iapFromUI, IapPurchaseFromUI::GetCarSkin);
}

TEST_F(OfferWidgets, FreeGemsAreHiddenAndComeOnceADay) {
    Start(5);
    UIFreeGemCom* free = Show<UIFreeGemCom>("FreeGemCom");
    EXPECT_FALSE(free->visible());
    // The button is hidden, so it is clicked through its pointer; a path would find only shown
    // nodes.
    Click(free);
    WatchVideo();
    EXPECT_EQ(model.gem(), 3);
    EXPECT_FALSE(free->touchable());

    model.SetUtc4FreeGem(TimeUtils::UtcSecond() + 90);
    RunSeconds(1.1f);
    // About 89 of the 90 seconds are left at this point, which is one minute and some seconds.
    EXPECT_THAT(free->lblCD->text(), ::testing::StartsWith("1m"));
    RunSeconds(91);
    EXPECT_TRUE(free->touchable());
}

TEST_F(OfferWidgets, AMiniIconIsOffUnlessSwitchedOn) {
    struct SwitchedOn : MiniIconNoAdCom {
        bool CanShow() const override { return true; }
    };
    Start(5);
    auto* icon = Show<MiniIconBtnBase>("MiniIconNoAdCom");
    icon->InitView();
    EXPECT_FALSE(icon->visible());

    ui::ClassFactory::Register<SwitchedOn>(UI::Game::UIMiniIconNoAdCom::URL);
    // The first icon stays on the stage but is hidden, so the paths below resolve to this one.
    icon = Show<MiniIconBtnBase>("MiniIconNoAdCom");
    icon->InitView();
    icon->InitControl();
    EXPECT_EQ(TextOf("txtDiscount"), "20%");
    EXPECT_EQ(TextOf("txtTime"), "07h59m");
    shop.SetCurDiscountIdx(2);
    RunSeconds(1.1f);
    EXPECT_EQ(TextOf("txtDiscount"), "hidden");

    ui::TouchEvent touch;
    icon->onTouchBegin(touch);
    // The discount is gone by now, so the icon announces the pack at its full price.
    EXPECT_EQ(Sent("popup_open").at(0)["purchase_id"].AsString(), IAPProductId::NO_ADS_PACK);
}

TEST_F(OfferWidgets, AShopItemsCountdownGoesWhenItsOfferEndsOrIsBought) {
    Start(5);
    shop.SetDiscountEndTime(TimeUtils::UtcSecond() + 2);
    Show("RemoveAdPackCom");
    RunSeconds(1.1f);
    EXPECT_NE(TextOf("txtTime"), "hidden");
    RunSeconds(3);
    EXPECT_EQ(TextOf("txtTime"), "hidden");

    shop.SetDiscountEndTime(TimeUtils::UtcSecond() + 100);
    RunSeconds(1.1f);
    EXPECT_NE(TextOf("txtTime"), "hidden");
    Buy(IAPProductId::SUPER_PACK_V2);  // which includes no ads
    RunSeconds(1.1f);
    EXPECT_EQ(TextOf("txtTime"), "hidden");
}

TEST_F(OfferWidgets, AnAutomaticPopUpComesOncePerOfferAndItsCountdownEndsWithIt) {
    Start(5);
    shop.SetDiscountEndTime(TimeUtils::UtcSecond() + 3);
    shop.ShowDiscountedPopupWindow();
    RunSeconds(1);
    // The price matches the 20 percent offer: 9.99 * 0.8 is 7.99 when rounded to cents.
    EXPECT_EQ(TextOf("IAP_NOADPACK/comPurchaseBtn/n0/lblPrice"), "$7.99");
    EXPECT_EQ(TextOf("txtOldPrice"), "$9.99");
    EXPECT_NE(TextOf("txtTime"), "hidden");
    RunSeconds(4);
    EXPECT_EQ(TextOf("txtTime"), "hidden");

    Click("IAP_NOADPACK/btnClose");
    shop.ShowDefaultPopupWindow();
    // The discounted pop-up has already been shown for this offer, so the default one must stay
    // closed.
    EXPECT_FALSE(WindowManager::IsOpened(WindowId::IAP_NOADPACK));
}

}  // namespace
}  // namespace quindle
