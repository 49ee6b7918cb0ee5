/*
 * Shows one bus at a time and offers what its state allows. _idxCur is the bus on show; the arrows
 * change it, and the buttons act on it. The state page is read anew from BusModel on each change
 * of bus and on BUS_CHANGED.
 */
#include "game/screens/bus_run/car_select_window.h"

#include "bindings/Game/UIBtnUseGem.h"
#include "bindings/Game/UIBtnUsing.h"
#include "foundation/base/msg_type.h"
#include "game/screens/bus_run/bus_previews.h"
#include "game/screens/offers/ad_buttons.h"
#include "game/services/analytics/analystics_util.h"
#include "game/state/bus_model.h"
#include "game/state/bus_park_model.h"

namespace quindle {
namespace {

constexpr int kBoughtInGarage = 1;

}  // namespace

REGISTER_WINDOW(CarSelectWindow, int);

CarSelectWindow::CarSelectWindow(int carIdx) : _idxCur(carIdx) {
    UseModal(0);
    UsePop();
}

void CarSelectWindow::InitView() {
    skin()->ctrlType->SetPage(!BusParkModel::inst()->showGemOnAdBtn());
    skin()->btnUseGem->txtCnt->SetText(std::to_string(BusParkModel::AD_TO_GEM));
    ShowBus(_idxCur < 0 ? BusModel::inst()->curBusIdx() : _idxCur);
}

void CarSelectWindow::InitControl() {
    CloseOnClick(skin()->btnClose);
    // Adds MAX_NUM - 1 in place of taking 1 away, because the remainder of -1 would be negative.
    // With 5 buses, 0 goes to 4 and 3 goes to 2.
    skin()->btnLast->onClick.Add(this, [this] { ShowBus(_idxCur + BusModel::MAX_NUM - 1); });
    skin()->btnNext->onClick.Add(this, [this] { ShowBus(_idxCur + 1); });
    skin()->btnUsing->onClick.Add(this, &CarSelectWindow::Use);
    skin()->btnWatchAd->OnVideoRwd.Add(this, [this](bool) { Unlock(); });
    skin()->btnUseGem->onClick.Add(this, &CarSelectWindow::UnlockForGems);
    MsgType::BUS_CHANGED.Add(this, &CarSelectWindow::ShowState);
}

void CarSelectWindow::ShowBus(int idx) {
    _idxCur = idx % BusModel::MAX_NUM;
    skin()->comCarHolder->Show(_idxCur);
    ShowState();
}

void CarSelectWindow::ShowState() {
    skin()->ctrlState->SetPage(static_cast<int>(BusModel::inst()->FetchState(_idxCur)));
}

void CarSelectWindow::Use() {
    BusModel::inst()->ChangeBus(_idxCur);
    Close();
}

void CarSelectWindow::UnlockForGems() {
    const std::string placement = skin()->btnWatchAd->adSceneName();
    // Only a true result, the gems being paid, unlocks the bus here.
    if (PayGemsOrOpenShop(BusParkModel::AD_TO_GEM, _idxCur, placement, IapPurchaseFromUI::BusSelect)) Unlock();
}

void CarSelectWindow::Unlock() {
    BusModel::inst()->UnlockBus(_idxCur);
    AnalysticsUtil::CollectBuyCar(_idxCur, kBoughtInGarage);
}

void CarSelectWindow::Close() {
    GameWindow::Close();
    // Told after the base class has closed; GamingWindow listens for it to bring its start view
    // back.
    onWindowClose();
}

}  // namespace quindle
