// Hires the worker of one staff post: for money, for videos, or for gems in place of the videos still to watch.
#include "bindings/Game/UIBtnPay.h"
#include "bindings/Game/UIBtnUseGem.h"
#include "bindings/Game/UIUnlockStaffFrame.h"
#include "foundation/base/msg_type.h"
#include "foundation/base/number_extensions.h"
#include "game/screens/common/game_window.h"
#include "game/screens/offers/ad_buttons.h"
#include "game/state/bus_park_model.h"
#include "game/state/item_bag_model.h"

namespace quindle {

// Money leads straight to Unlock, while videos and gems both go through CountVideo. The videos
// watched are kept in the post's own payed count, not in the window, so closing it does not reset
// them.
class StaffUnlockWindow : public GameWindow<UI::Game::UIUnlockStaffFrame> {
public:
    static constexpr int VIDEO_UNLOCK_CNT = 2;
    // The gate's post, which costs one video only.
    static constexpr int ONE_AD_SLOT = 103;

    StaffUnlockWindow(BigInt cost, RidesInst* inst) : _cost(std::move(cost)), _inst(inst) {
        UseModal(0);
        UsePop();
        LockJoystick();
        CountAsTopWindow();
        ReportOpen();
    }

private:
    enum UnlockType { kForMoney, kForGems, kForVideos };

    int needAD() const { return _inst->numSlot == ONE_AD_SLOT ? 1 : VIDEO_UNLOCK_CNT; }
    // Charges for the videos still missing: with two needed and one watched, the price is one
    // AD_TO_GEM. The floor at 0 keeps a higher count from making it negative.
    int gemsNeeded() const { return std::max(needAD() - _inst->payed, 0) * BusParkModel::AD_TO_GEM; }
    bool canAfford() const { return BusParkModel::inst()->money() >= _cost; }

    void InitView() override {
        // The page number is the negated flag: 0 when gems are offered, 1 when they are not.
        skin()->ctrlType->SetPage(!BusParkModel::inst()->showGemOnAdBtn());
        skin()->btnPay->SetText(FormatToKMB(_cost));
        Refresh();
        ItemBagModel::inst()->Collect4Check(VIRTUAL_ITEM_ID::VISIT_STAFF, 1);
    }

    void InitControl() override {
        CloseOnClick(skin()->btnClose);
        skin()->btnUseGem->onClick.Add(this, &StaffUnlockWindow::PayWithGems);
        skin()->btnWatchAd->OnVideoRwd.Add(this, [this](bool) { CountVideo(); });
        skin()->btnPay->onClick.Add(this, &StaffUnlockWindow::PayWithMoney);
        // Bills may still be on their way to the avatar.
        MsgType::MONEY_CHANGE.Add(this, [this](const BigInt&) { Refresh(); });
    }

    void Refresh() {
        skin()->btnPay->ctrlState->SetPage(!canAfford());
        skin()->btnUseGem->txtCnt->SetText(std::to_string(gemsNeeded()));
        skin()->btnWatchAd->txtProgress->SetText(fmt::format("{}/{}", _inst->payed, needAD()));
    }

    void PayWithMoney() {
        // A click that arrives after the post is unlocked must not charge again.
        if (_inst->isUnlocked() || !canAfford()) return;
        BusParkModel::inst()->AddMoney(-_cost);
        Unlock(kForMoney);
    }

    void PayWithGems() {
        if (_inst->isUnlocked()) return;
        const std::string placement = skin()->btnWatchAd->adSceneName();
        // Without the payment nothing below may run, as it would unlock the post for free.
        if (!PayGemsOrOpenShop(gemsNeeded(), _inst->numSlot, placement, IapPurchaseFromUI::StaffUnlock)) return;
        _useGem = true;
        // One short of the goal, so that the increment in CountVideo reaches it exactly: with two
        // needed, payed becomes 1, then 2, and the post unlocks. Videos watched earlier do not
        // matter here.
        _inst->payed = needAD() - 1;
        CountVideo();
    }

    void CountVideo() {
        // Falling short, the count is saved and the labels are redrawn; reaching the goal goes to
        // Unlock instead.
        if (++_inst->payed >= needAD()) return Unlock(_useGem ? kForGems : kForVideos);
        BusParkModel::inst()->SaveRides();
        Refresh();
    }

    void Unlock(UnlockType type) {
        BusParkModel::inst()->UnlockRidesSlot(_inst, type);
        Close();
    }

    BigInt _cost;
    // Not owned; the record has to outlive the window.
    RidesInst* _inst;
    // Makes the unlock count as bought with gems, even if a video was watched before.
    bool _useGem = false;
};

REGISTER_WINDOW(StaffUnlockWindow, BigInt, RidesInst*);

}  // namespace quindle
