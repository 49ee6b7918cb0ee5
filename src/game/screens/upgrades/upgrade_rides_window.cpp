/*
 * Sells two upgrades for one ride, a higher level and more tourist seats, and redraws both panels
 * as money comes and goes. InitModel fetches the ride's saved records and its two price tables;
 * CurrentLevel, NextLevel and NextSeats then find the rows that drawing and buying share. A
 * purchase checks the price, takes the money, advances the record, saves it, updates the ride in
 * the park if there is one, and redraws. Both purchases end in FinishPurchase, which also closes
 * the beginner's guide.
 */
#include "game/screens/upgrades/upgrade_rides_window.h"

#include <climits>

#include "bindings/Game/UIBtnUpgradeRides.h"
#include "bindings/Game/UIUpgradeBonusCom.h"
#include "bindings/Game/UIUpgradeProgressBar.h"
#include "bindings/Game/UIUpgradeRidesAttrCom.h"
#include "bindings/Game/UIUpgradeRidesTicketCom.h"
#include "foundation/base/msg_type.h"
#include "foundation/base/number_extensions.h"
#include "foundation/sound/sound_cache.h"
#include "foundation/texts/game_text.h"
#include "game/businesses/guide/full_guide_window.h"
#include "game/businesses/guide/guide_manager.h"
#include "game/park/bus_park_manager.h"
#include "game/park/rides/rides_manager.h"
#include "game/services/analytics/analystics_util.h"
#include "game/state/bus_park_data.h"
#include "game/state/bus_park_global.h"
#include "game/state/bus_park_model.h"
#include "windows/park_ui_tool.h"

namespace quindle {
namespace {

// These and the button pages below are page numbers of the panels' controllers, so their order has
// to match the pages there.
enum TicketPage { kPlainLevel, kDoublingLevel, kTopLevel };
enum ButtonPage { kAffordable, kTooDear, kSoldOut };
enum PurchaseMark { kLevelMark, kSeatMark };

constexpr int kPageBothPanels = 1;
constexpr int kDoubling = 2;
constexpr float kStarScatter = 50;
constexpr int kLastReportedStage = 5;

bool CanAfford(const BigInt& price) {
    // Having exactly the price is enough.
    return price <= BusParkModel::inst()->money();
}

// Without a price there is nothing left to buy.
void DrawPrice(UI::Game::UIBtnUpgradeRides& button, const BigInt* price) {
    if (price) {
        button.txtCost->SetText(FormatToKMB(*price));
        button.ctrlState->SetPage(CanAfford(*price) ? kAffordable : kTooDear);
    } else {
        button.txtMax->SetText(GameText::STAR_1());
        button.ctrlState->SetPage(kSoldOut);
    }
}

// Called after each purchase and on disposal, mostly with no guide open, hence the check.
void CloseGuide() {
    if (WindowManager::IsOpened(WindowId::FULL_UI_GUIDE)) WindowManager::Close(WindowId::FULL_UI_GUIDE);
}

}  // namespace

REGISTER_WINDOW(UpgradeRidesWindow, int);

UpgradeRidesWindow::UpgradeRidesWindow(int ridesId) : _ridesId(static_cast<RidesId>(ridesId)) {
    CountAsTopWindow();
    ReportOpen();
}

void UpgradeRidesWindow::InitModel() {
    _ridesInst = BusParkModel::inst()->FetchRidesInst(_ridesId);
    _rideUpAttr = BusParkModel::inst()->FetchRideUpAttr(_ridesId);
    // The ride in the park may be none; the window then works on the saved records alone.
    _rides = RidesManager::inst()->GetRides(_ridesId);
    _lstRideUpgradeData = BusParkManager::inst()->GetRideUpgradeData(_ridesId);
    _lstRideUpgradeAttrData = BusParkManager::inst()->GetRideUpgradeAttrData(_ridesId);
}

void UpgradeRidesWindow::InitView() {
    _uiUpTicket = skin()->comUpTicket;
    _uiUpMaxTourist = skin()->comUpRidesTourist;
    skin()->ctrlState->SetPage(kPageBothPanels);
    skin()->GetController("ctrlRide")->SetPage(static_cast<int>(_ridesId));
    ShowNewPlayerGuide();
    DrawTicketPanel(false);
    // Only now: the guide has measured the panel where it comes to rest.
    skin()->tlShowUpTicket->Play();
}

void UpgradeRidesWindow::InitControl() {
    // Money can change while the window is open, and a button's affordable page would otherwise go
    // stale.
    MsgType::MONEY_CHANGE.Add(this, [this](const BigInt&) { DrawPrices(); });
    CloseOnClick(skin()->btnClose);
    _uiUpTicket->btnUpgrade->onClick.Add(this, &UpgradeRidesWindow::LevelUp);
    _uiUpMaxTourist->btnUpgrade->onClick.Add(this, &UpgradeRidesWindow::SeatUp);
    LockJoystick();
    if (GuideManager* guide = GuideManager::inst()) guide->FinishGuide(GUIDE_ID::OPEN_UPGRADE_WINDOW, false, true);
    // Visits are reported up to game level 6, as 6 - 1 is still within the limit.
    if (BusParkGlobal::gameLv() - 1 <= kLastReportedStage) ReportVisit();
}

void UpgradeRidesWindow::Dispose() {
    // Left behind, the overlay would block the whole screen for good.
    CloseGuide();
    GameWindow::Dispose();
}

// Levels count from 1 and rows from 0, so level 3 reads row 2. A level outside the table is
// clamped to its first or last row; a missing or empty table gives none.
const ParkUpgradeLevelData* UpgradeRidesWindow::CurrentLevel() const {
    if (!_lstRideUpgradeData || _lstRideUpgradeData->empty()) return nullptr;
    return &(*_lstRideUpgradeData)[std::clamp<int>(_ridesInst->lv, 1, _lstRideUpgradeData->size()) - 1];
}

// None on the last row as well as without a table. A result therefore proves that CurrentLevel is
// there too, and callers use it without a check of its own.
const ParkUpgradeLevelData* UpgradeRidesWindow::NextLevel() const {
    const ParkUpgradeLevelData* current = CurrentLevel();
    return current && current != &_lstRideUpgradeData->back() ? current + 1 : nullptr;
}

// The number of steps bought is also the index of the next one: with three steps, 0 gives the
// first, 2 the last, and 3 none.
const RideUpgradeAttrData* UpgradeRidesWindow::NextSeats() const {
    if (!_lstRideUpgradeAttrData) return nullptr;
    const auto& steps = (*_lstRideUpgradeAttrData)[RidesAttrType::ADD_MAX_TOURIST];
    const auto bought = static_cast<size_t>(_rideUpAttr->maxTrIdx);
    return bought < steps.size() ? &steps[bought] : nullptr;
}

void UpgradeRidesWindow::ShowNewPlayerGuide() {
    // The guide shows while each ride is still at level one and the first upgrade can be paid for.
    // NextLevel has to be tested first, since the price is read through CurrentLevel.
    if (!NextLevel() || !RidesManager::inst()->AllRidesLevelOne() || !CanAfford(CurrentLevel()->upCostBig)) return;
    WindowManager::Open(WindowId::FULL_UI_GUIDE);
    auto* guide = dynamic_cast<FullGuideWindow*>(WindowManager::GetWindow(WindowId::FULL_UI_GUIDE));
    if (!guide) return;
    const ui::Rect hole{_uiUpTicket->imgGuideArea->box().position, _uiUpMaxTourist->imgGuideArea->size()};
    guide->UpdateMask(_uiUpTicket->LocalToGlobal(hole));
    guide->SetFingerPos(_uiUpTicket->imgFinger->globalPosition());
}

// What is missing goes out as 0: the tourists of an absent ride, the level price without a table,
// and the seat price when none is left or it reaches INT_MAX.
void UpgradeRidesWindow::ReportVisit() const {
    const RideUpgradeAttrData* seats = NextSeats();
    AnalysticsUtil::CollectOpenRideUpWindow(BusParkModel::inst()->money(), _ridesInst->lv,
                                            _rides ? _rides->RidesMaxTouristCnt() : 0,
                                            CurrentLevel() ? CurrentLevel()->upCostBig : BigInt(0),
                                            seats && seats->priceBig < INT_MAX ? seats->priceBig : BigInt(0));
}

void UpgradeRidesWindow::DrawTicketPanel(bool animation) {
    skin()->txtLevel->SetText(GameText::Format(GameText::STAR_2(), _ridesInst->lv));
    const std::string price = FormatToKMB(CurrentLevel() ? CurrentLevel()->priceBig : BigInt(0));
    if (const ParkUpgradeLevelData* next = NextLevel()) {
        // The doubling mark and the stars belong to the level about to be bought, so they are read
        // from the next row.
        _uiUpTicket->ctrlState->SetPage(next->x2 ? kDoublingLevel : kPlainLevel);
        _uiUpTicket->txtDesc->SetText(next->x2 ? GameText::Format(GameText::STAR_6(), kDoubling) : GameText::STAR_8());
        _uiUpTicket->txtCurPrice->SetText(GameText::Format(GameText::STAR_4(), price, FormatToKMB(next->priceBig)));
        _uiUpTicket->comStarCnt->SetText(std::to_string(next->star));
    } else {
        _uiUpTicket->ctrlState->SetPage(kTopLevel);
        _uiUpTicket->txtDesc->SetText(GameText::STAR_8());
        _uiUpTicket->txtCurPrice->SetText(price);
    }
    DrawPrices();
    DrawMilestoneBar(animation);
    // Sent on each redraw, including the opening and a seat purchase, so listeners must not take
    // it to mean that the level rose.
    MsgType::RIDES_LEVEL_CHANGE(static_cast<int>(_ridesId));
}

void UpgradeRidesWindow::DrawMilestoneBar(bool animation) {
    const auto& milestones = BusParkData::_rideUpgradeStarLevels;
    const int lv = _ridesInst->lv;
    // Finds the first milestone above the level, or the last one when none is above. With
    // milestones 10, 25 and 50, level 12 runs from 10 to 25 and fills 2/15; level 10 gives 0, and
    // level 50 gives 25/25, a full bar. The list must be sorted and not empty.
    const auto next = std::min(std::ranges::upper_bound(milestones, lv), milestones.end() - 1);
    const int prev = next == milestones.begin() ? 0 : *(next - 1);
    const float rate = static_cast<float>(lv - prev) / static_cast<float>(*next - prev);
    // A milestone empties the bar at once.
    ParkUITool::SetRate(_uiUpTicket->comUpgradeBar->imgBar, rate, animation && lv != prev);
}

void UpgradeRidesWindow::DrawPrices() {
    // The cost of a level-up stands in the row being left, unlike the new ticket price, which
    // stands in the row being entered.
    DrawPrice(*_uiUpTicket->btnUpgrade, NextLevel() ? &CurrentLevel()->upCostBig : nullptr);
    const RideUpgradeAttrData* seats = NextSeats();
    DrawPrice(*_uiUpMaxTourist->btnUpgrade, seats ? &seats->priceBig : nullptr);
    // Page 1 once no seats are left; the old description then stays untouched.
    _uiUpMaxTourist->GetController("ctrlState")->SetPage(seats == nullptr);
    if (seats) _uiUpMaxTourist->txtDesc->SetText(GameText::Format(GameText::STAR_5(), seats->addVal));
}

void UpgradeRidesWindow::LevelUp() {
    // Taken before the level rises. It points into the table, so after the increment it is the row
    // just reached, which is the one to celebrate.
    const ParkUpgradeLevelData* next = NextLevel();
    if (!next || !CanAfford(CurrentLevel()->upCostBig)) return;
    // Has to come before the increment: CurrentLevel follows the level, and would otherwise charge
    // the cost of the step after this one.
    BusParkModel::inst()->AddMoney(-CurrentLevel()->upCostBig);
    ++_ridesInst->lv;
    BusParkModel::inst()->SaveRides();
    if (_rides) {
        _rides->UpdateTicketPrice();
        _rides->PlayLevelUp();
    }
    // Drawn after the ride is updated, with the bar moving because the level has changed.
    DrawTicketPanel(true);
    CelebrateLevel(*next);
    FinishPurchase(kLevelMark, _ridesInst->lv);
}

void UpgradeRidesWindow::CelebrateLevel(const ParkUpgradeLevelData& level) {
    if (level.x2) {
        skin()->comBonus->txtStarCnt->SetText(std::to_string(level.star));
        skin()->comBonus->txtDesc->SetText(GameText::Format(GameText::STAR_6(), kDoubling));
        skin()->tlShowBonus->Play();
    }
    // Stars do not depend on doubling: a plain level with stars lets them fly without the bonus
    // banner.
    if (level.star > 0)
        BusParkManager::inst()->AddStarAndFly(level.star, _uiUpTicket->btnUpgrade->globalCenter(), kStarScatter);
}

void UpgradeRidesWindow::SeatUp() {
    const RideUpgradeAttrData* seats = NextSeats();
    if (!seats || !CanAfford(seats->priceBig)) return;
    BusParkModel::inst()->AddMoney(-seats->priceBig);
    ++_rideUpAttr->maxTrIdx;
    BusParkModel::inst()->SaveRidesUpAttr();
    if (_rides) _rides->UpdateMaxTouristCnt();
    // The level is the same, so the bar is set without animation; the redraw brings the next seat
    // step and its price.
    DrawTicketPanel(false);
    _uiUpMaxTourist->tlUpEffect->Play();
    FinishPurchase(kSeatMark, _rideUpAttr->maxTrIdx);
}

// The mark tells the two purchases apart, and the count is the new level or the number of seat
// steps bought so far.
void UpgradeRidesWindow::FinishPurchase(int mark, int count) {
    CloseGuide();
    SoundCache::PlayOneShot(SoundCache::balloonMakeOne);
    AnalysticsUtil::CollectRidesUpgrade(mark, static_cast<int>(_ridesId), count);
}

}  // namespace quindle
