/*
 * Ends a level with a win or a failure and leads on from it. On a win, InitModel works out the
 * prizes, InitView shows them and InitControl ties each button to one outcome: single stars,
 * double stars or the bus. An outcome credits its prize first and then leaves through NextLevel,
 * or through the park for TakeStarsToPark. Paying with gems ends in the same Take method as
 * watching the ad.
 */
#include "game/screens/bus_run/settle_window.h"

#include "bindings/Game/UIBtnUseGem.h"
#include "bindings/Game/UIBusUnlockFrame.h"
#include "bindings/Game/UISettleBonusLevelFrame.h"
#include "foundation/base/number_extensions.h"
#include "foundation/sound/sound_cache.h"
#include "foundation/sound/sound_tool.h"
#include "game/park/mode/gaming_center.h"
#include "game/park/posts/ding_bus_berth.h"
#include "game/screens/bus_run/bus_previews.h"
#include "game/screens/effects/settle_effect.h"
#include "game/screens/offers/ad_buttons.h"
#include "game/services/ads/ad_labor.h"
#include "game/services/analytics/analystics_util.h"
#include "game/services/shop/store_review.h"
#include "game/state/bus_model.h"
#include "game/state/bus_park_model.h"
#include "game/state/item_bag_model.h"
#include "game/state/tropical_island_model.h"

namespace quindle {
namespace {

// The window is whole from its first frame; its bills and the questions after it wait this long.
constexpr float kCelebrateDelay = 0.2f;
constexpr int kPageStarsAndBus = 2;
constexpr int kBoughtAtSettle = 0;
constexpr int kGemPrice = BusParkModel::AD_TO_GEM;

// The window stays until the next run is built, and goes in the frame in which that is first shown.
void LeaveForRun(int from) {
    AdLabor::ItstJoinGame();
    GamingCenter::inst()->JoinBus(from);
}

}  // namespace

REGISTER_WINDOW(SettleWindow);
REGISTER_WINDOW(FailWindow);

// Runs before InitView, because ShowOffers and all the Take methods rely on these three values.
// They are fetched once, so the prize stays that of the level just won.
void SettleWindow::InitModel() {
    _level = BusParkGlobal::gameLv();
    _unlockCarIdx = BusModel::FetchIdxByLevel(_level);
    _awardMoney = BusModel::GetStarReward(_level);
}

void SettleWindow::InitView() {
    const auto setUpOffer = [](auto& offer) {
        offer.btnUseGem->txtCnt->SetText(std::to_string(kGemPrice));
        // The negated flag picks the page: 0 when gems are to be shown on ad buttons, 1 when they
        // are not.
        offer.ctrlType->SetPage(!BusParkModel::inst()->showGemOnAdBtn());
    };
    setUpOffer(*skin()->frmBus);
    setUpOffer(*skin()->frmAward);
    skin()->ctrlType->SetPage(kPageStarsAndBus);
    ShowOffers();
    // The timer ends with the window, so a player who leaves within 0.2 seconds gets no Celebrate
    // call.
    After(kCelebrateDelay, {this, &SettleWindow::Celebrate});
}

void SettleWindow::InitControl() {
    auto& bus = *skin()->frmBus;
    auto& award = *skin()->frmAward;
    // Every way of declining an offer still pays the single stars; declining the bus does so too.
    for (ui::Node* exit :
         std::initializer_list<ui::Node*>{skin()->btnNext, bus.btnNext, bus.btnNoThanks, award.btnNoThanks}) {
        exit->onClick.Add(this, &SettleWindow::TakeStars);
    }
    skin()->GetChild("btnPark")->onClick.Add(this, &SettleWindow::TakeStarsToPark);
    bus.btnUseGem->onClick.Add(this, &SettleWindow::BusForGems);
    bus.btnWatchAd->OnVideoRwd.Add(this, [this](bool) { TakeBus(); });
    award.btnUseGem->onClick.Add(this, &SettleWindow::DoubleForGems);
    award.btnWatchAd->OnVideoRwd.Add(this, [this](bool) { TakeDoubleStars(); });

    SoundCache::PlayOneShot(SoundCache::win);
    SoundTool::inst()->StopBGM();
}

void SettleWindow::ShowOffers() {
    auto& bus = *skin()->frmBus;
    bus.comPreviewer->ShowLevelUnlock(_level);
    // Page 1 needs a ratio of exactly 1, a bus fully unlocked at this level. A ratio of 0.5 leaves
    // the page at 0.
    bus.ctrlState->SetPage(UIPreviewBusCom::GetCarUnlockRatio(_level) == 1);

    auto& award = *skin()->frmAward;
    award.comPreviewer->ShowLevelUnlock(_level);
    award.ctrlState->SetPage(0);
    award.txtMoney->SetText(FormatToKMB(_awardMoney));
}

void SettleWindow::Celebrate() {
    // The bills belong to this window, and end with it unless they fall on over the park.
    UIZenkSettleEffect::PlayOver({skin()->gpPosA, skin()->gpPosB}, this);
    ZenkReviewManager::inst()->TryShowReview();
    ItemBagModel::inst()->Collect4Check(VIRTUAL_ITEM_ID::BUS_END, 1);
}

void SettleWindow::TakeStars() {
    TropicalIslandModel::inst()->AddStar(_awardMoney);
    NextLevel();
}

void SettleWindow::TakeStarsToPark() {
    TropicalIslandModel::inst()->AddStar(_awardMoney);
    // The handover must come before Close, since bills still bound to this window would end with
    // it.
    UIZenkSettleEffect::HandOverToStage(*this);
    Close();
    DingBusBerth::inst()->Coming();
}

void SettleWindow::TakeDoubleStars() {
    // Double stars replace the single payment and do not add to it: an award of 30 credits 60 in
    // all.
    TropicalIslandModel::inst()->AddStar(2 * _awardMoney);
    NextLevel();
}

void SettleWindow::DoubleForGems() {
    const std::string placement = skin()->frmAward->btnWatchAd->adSceneName();
    // A false result means that no prize is given and this window stays open, with its other
    // choices still there. The 0 stands where BusForGems passes the index of its bus.
    if (PayGemsOrOpenShop(kGemPrice, 0, placement, IapPurchaseFromUI::DoubleMoney)) TakeDoubleStars();
}

void SettleWindow::TakeBus() {
    // An index of -1 means that the level has no bus to give. The click then changes nothing and
    // the window stays.
    if (_unlockCarIdx < 0) return;
    BusModel::inst()->UnlockBus(_unlockCarIdx);
    AnalysticsUtil::CollectBuyCar(_unlockCarIdx, kBoughtAtSettle);
    NextLevel();
}

void SettleWindow::BusForGems() {
    // This check comes before the payment. The one in TakeBus would come too late, after the gems
    // were spent.
    if (_unlockCarIdx < 0) return;
    const std::string placement = skin()->frmBus->btnWatchAd->adSceneName();
    if (PayGemsOrOpenShop(kGemPrice, _unlockCarIdx, placement, IapPurchaseFromUI::BusSettle)) TakeBus();
}

void SettleWindow::NextLevel() {
    // A won level and a failed one rejoin the bus in the same way and differ only in the origin
    // passed to JoinBus.
    LeaveForRun(GamingCenter::kFromBusStop);
}

void FailWindow::InitControl() {
    skin()->btnTryAgain->onClick.Add(this, &FailWindow::TryAgain);
}

void FailWindow::TryAgain() {
    LeaveForRun(GamingCenter::kFromLaunchOrRetry);
}

}  // namespace quindle
