// The windows of the offers that stand in the park. Their posts open and close them by id.
#include "bindings/Game/UIADVehicleFrame.h"
#include "bindings/Game/UISuitcaseFrame.h"
#include "bindings/Game/UIUnlockDJFrame.h"
#include "bindings/Game/UIUnlockMonopolyFrame.h"
#include "bindings/Game/UIVipTouristFrame.h"
#include "engine/animation/animator.h"
#include "engine/storage/prefs.h"
#include "foundation/base/number_extensions.h"
#include "foundation/packs/embed_base_hub.h"
#include "foundation/saved/prefs_def.h"
#include "game/businesses/offers/ad_dollar_suitcase.h"
#include "game/businesses/offers/ad_park_player_vehicle.h"
#include "game/businesses/offers/ad_surface_buff_manager.h"
#include "game/businesses/offers/ad_vip_berth.h"
#include "game/park/avatar/park_player.h"
#include "game/screens/effects/template_effect_wrapper.h"
#include "game/screens/offers/ad_buff_buttons.h"
#include "game/screens/offers/offer_window.h"
#include "game/services/analytics/analystics_util.h"
#include "game/services/analytics/game_operation_evt_collector.h"
#include "game/state/item_bag_model.h"

namespace quindle {

// Rents the vehicle on show, lends it once for free, or sells it for good.
class ADVehicleWindow : public OfferWindow<UI::Game::UIADVehicleFrame> {
public:
    // The price of keeping the vehicle for good; renting it costs AD_TO_GEM.
    static constexpr int GEM_CNT = 18;

    ADVehicleWindow() : OfferWindow(IapPurchaseFromUI::AdVehicleWindow) {
        CountAsTopWindow();
        ReportOpen();
    }

private:
    int subject() const override { return static_cast<int>(_vehicleId); }

    // InitView picks the picture by subject(), so the vehicle must be settled before it. It is
    // read once, so the window goes on selling the one it showed.
    void InitModel() override {
        if (_rental) _vehicleId = _rental->curShowVehicle();
    }

    void InitView() override {
        OfferWindow::InitView();
        // Replaces the page that the base has just set: this frame uses 1 with gems on offer and 2
        // without, where the base uses 0 and 1.
        skin()->ctrlType->SetPage(BusParkModel::inst()->showGemOnAdBtn() ? 1 : 2);
        skin()->txtTime->SetVar("dur", std::to_string(AdParkPlayerVehicle::AD_VEHICLE_TIME));
        skin()->btnGetVehicle->comGemPrice->txtCount->SetText(GemPriceText(GEM_CNT));
        // The free try is on offer only while TRY_VEHICLE is still 0.
        skin()->btnTry->SetVisible(Prefs::GetInt(PrefsDef::TRY_VEHICLE) == 0);
        // Pages count from MOTO, so MOTO gives page 0 and the id after it page 1. An id outside
        // the layout's pages leaves the page as it is.
        const int page = subject() - static_cast<int>(ParkVehicleId::MOTO);
        if (page >= 0 && page < skin()->ctrlCarIdx->pageCount()) skin()->ctrlCarIdx->SetPage(page);
    }

    void InitControl() override {
        OfferWindow::InitControl();
        skin()->btnGetVehicle->onClick.Add(this, &ADVehicleWindow::OnBuyClick);
        skin()->btnTry->onClick.Add(this, &ADVehicleWindow::OnTryClick);
    }

    void Grant(PaidWith payment) override {
        // Passes 0 for a video and 1 for gems, the values of PaidWith.
        if (_rental) _rental->OnAdReward(_vehicleId, static_cast<int>(payment));
    }

    void OnBuyClick() {
        // The order matters: a vehicle already unlocked is turned away before any gems are taken,
        // so a second click cannot pay twice. With too few gems the window stays open beneath the
        // shop.
        if (BusParkModel::inst()->VehicleUnlocked(_vehicleId) || !PayGems(GEM_CNT)) return;
        // Unlocked first, so that the avatar and the rental are told of a vehicle the model
        // already counts as owned.
        BusParkModel::inst()->UnlockVehicle(_vehicleId);
        if (ParkPlayer* avatar = ParkPlayer::inst()) avatar->UpdateVehicle(_vehicleId);
        if (_rental) _rental->OnVehicleUnlocked(_vehicleId);
        Close();
    }

    void OnTryClick() {
        if (_rental) _rental->OnTry(_vehicleId);
        Close();
    }

    Ref<AdParkPlayerVehicle> _rental = AdParkPlayerVehicle::inst();
    ParkVehicleId _vehicleId = ParkVehicleId::MOTO;
};
REGISTER_WINDOW(ADVehicleWindow);

// Sells a figure's buff. The figures stay where they are while it is open.
template <class Frame>
class BuffOfferWindow : public OfferWindow<Frame> {
public:
    // Undoes the pause made by the constructor; without it pauseCD would stay set after the window
    // is gone.
    void Dispose() override {
        PauseFigures(false);
        OfferWindow<Frame>::Dispose();
    }

protected:
    explicit BuffOfferWindow(IapPurchaseFromUI source) : OfferWindow<Frame>(source) {
        this->CountAsTopWindow();
        this->ReportOpen();
        PauseFigures(true);
    }

private:
    static void PauseFigures(bool paused) {
        // With no manager there is nothing to pause.
        if (AdSurfaceBuffManager* figures = AdSurfaceBuffManager::inst()) figures->pauseCD = paused;
    }
};

class MonopolyUnlockWindow : public BuffOfferWindow<UI::Game::UIUnlockMonopolyFrame> {
public:
    MonopolyUnlockWindow() : BuffOfferWindow(IapPurchaseFromUI::Monopoly) {}

private:
    // The buff is the same for either payment, so PaidWith goes unread.
    void Grant(PaidWith) override { AdGlobalBuffer::inst()->AddProfit(); }
};
REGISTER_WINDOW(MonopolyUnlockWindow);

class DJUnlockWindow : public BuffOfferWindow<UI::Game::UIUnlockDJFrame> {
public:
    DJUnlockWindow() : BuffOfferWindow(IapPurchaseFromUI::DJ) {}

private:
    void Grant(PaidWith) override { AdGlobalBuffer::inst()->AddExciting(); }
};
REGISTER_WINDOW(DJUnlockWindow);

// Pays the amount that it showed as it opened.
class SuitcaseWindow : public OfferWindow<UI::Game::UISuitcaseFrame> {
public:
    SuitcaseWindow() : OfferWindow(IapPurchaseFromUI::Suitcase) {
        // Replaces the modal alpha of 0.4 that the base constructor has set.
        UseModal(0);
        ReportOpen();
    }

private:
    int subject() const override { return SuitcaseSit::idxLastSit; }

    void InitView() override {
        OfferWindow::InitView();
        // Taken once and kept, so that Grant pays the amount on the label even if the current one
        // has moved on meanwhile.
        _cntMoney = AdMoneyBtn::FetchCurMoneyCnt();
        skin()->lblMoney->SetText("+ " + FormatToKMB(_cntMoney));
    }

    void Grant(PaidWith) override {
        AnalysticsUtil::CollectSuitcaseRwd(SuitcaseSit::idxLastSit);
        AdMoneyBtn::PayToAvatar(_cntMoney);
        // The avatar has its money by now, whether or not the suitcase still stands to be told.
        if (AdDollarSuitcase* suitcase = AdDollarSuitcase::inst()) suitcase->Rewarded();
    }

    BigInt _cntMoney;
};
REGISTER_WINDOW(SuitcaseWindow);

// Shows the guest who waits in the car, striding down a red carpet.
class VIPTouristAskWindow : public OfferWindow<UI::Game::UIVipTouristFrame> {
public:
    // The opening is not reported here, as the guest's look is known only in InitView; InitControl
    // reports it with that number.
    VIPTouristAskWindow() : OfferWindow(IapPurchaseFromUI::VIP) { CountAsTopWindow(); }

private:
    static constexpr float kStandSize = 0.6f;
    static constexpr float kStrideSpeed = 4;
    static constexpr float kPreviewDepth = 500;

    int subject() const override { return _idxOutlook; }

    void InitView() override {
        OfferWindow::InitView();
        // With no berth the look stays 1. It comes before the rest because the show event, the
        // picture, the open report and the reward all use it.
        if (const AdVipBerth* berth = AdVipBerth::inst()) _idxOutlook = berth->markVip();
        AnalysticsUtil::CollectVipShow(_idxOutlook);
        ShowGuest();
    }

    void InitControl() override {
        OfferWindow::InitControl();
        // The visit counts as the window opens, whether or not the offer is then taken.
        ItemBagModel::inst()->Collect4Check(VIRTUAL_ITEM_ID::VISIT_VIP, 1);
        GameOperationEvtCollector::CollectOpenWindow(windowId(), _idxOutlook);
    }

    void ShowGuest() {
        const AssetRef<Template> character = EmbedBaseHub::inst()->VIPCharInCache(_idxOutlook);
        // Without the character in the cache the window opens with no guest in it.
        if (!character) return;
        SceneObject* guest = character->Instantiate();
        auto* holder = skin()->holderChar->As<UITemplateEffectWrapper>();
        holder->ShowNativeObj(guest, Vec2(kStandSize), true, true, false);
        if (auto* animator = holder->GetComponentFromNative<Animator>()) animator->SetFloat("speed", kStrideSpeed);
        // Half a turn about the y axis reverses the way the model faces.
        guest->SetLocalRotation(FromEuler({0, 180, 0}));
        guest->SetLocalPosition({0, 0, kPreviewDepth});
    }

    void Grant(PaidWith) override {
        AnalysticsUtil::CollectVipGet(_idxOutlook);
        if (AdVipBerth* berth = AdVipBerth::inst()) berth->Rewarded();
    }

    int _idxOutlook = 1;
};
REGISTER_WINDOW(VIPTouristAskWindow);

}  // namespace quindle
