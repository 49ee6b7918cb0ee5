/*
 * Fills widgets with what they show and takes them off again when their time is up. A bubble or
 * tip is borrowed from its pool, given its data and refreshed, and a timer or a deadline puts it
 * back. The layout may come up before or after the data, so both the setter and OnUICreated call
 * Refresh, which does nothing until both are there. The countdown ring is not borrowed; its own
 * frame update drives it.
 */
#include "game/park/widgets/park_widgets.h"

#include "bindings/ParkScene/UIPriceBubbleCom.h"
#include "bindings/ParkScene/UIStarUnlockTipFrame.h"
#include "bindings/ParkScene/UIToiletTimeCom.h"
#include "bindings/ParkScene/UITouristBubbleCom.h"
#include "engine/core/random.h"
#include "foundation/base/number_extensions.h"
#include "foundation/texts/game_text.h"
#include "toolkit/timers.h"

namespace quindle {
namespace {

using namespace UI::ParkScene;

constexpr float kShortestIdeaSeconds = 3, kLongestIdeaSeconds = 7;
constexpr float kTipHideSeconds = 1;
constexpr float kPriceHeight = 4, kPriceSeconds = 1.2f;

// Null when the scene has no such pool.
template <class Widget>
Widget* BorrowFrom(const char* pool) {
    SceneObject* borrowed = ObjectPooler::inst()->PopFromPool(pool);
    return borrowed ? borrowed->Get<Widget>() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(TouristBubble);
REGISTER_COMPONENT(RideUnlockTips);
REGISTER_COMPONENT(PriceBubble);
REGISTER_COMPONENT(TicketCheckerTimerUIProbe);
REGISTER_COMPONENT(ParkPlayerHUD);

bool TouristBubble::PopIdea(SceneObject* tourist, int idxRides, Vec3 offset) {
    // Bubbles in the pool stay in the list, but Deactivate has cleared their tourist, so they do
    // not match.
    if (std::ranges::any_of(_lstBubbles, [=](const TouristBubble* each) { return each && each->_tfTour == tourist; }))
        return false;
    auto* bubble = BorrowFrom<TouristBubble>(ObjectPoolerTags::TOURIST_IDEA);
    if (!bubble) return false;
    bubble->_tfTour = tourist;
    bubble->_idxRides = idxRides;
    bubble->_offset = offset;
    bubble->Refresh();
    return true;
}

void TouristBubble::RemoveIdea(const SceneObject* tourist) {
    for (TouristBubble* bubble : _lstBubbles) {
        // A null tourist has to be ruled out, or it would match the idle bubbles and put them back
        // a second time.
        if (bubble && tourist && bubble->_tfTour == tourist) bubble->Recycle();
    }
}

void TouristBubble::OnWake() {
    _lstBubbles.emplace_back(this);
}

void TouristBubble::Activate() {
    _time2Hide = Time::Now() + Random::Range(kShortestIdeaSeconds, kLongestIdeaSeconds);
}

void TouristBubble::OnAfterMovement() {
    // Checked before the move, because a tourist that is gone has no position to follow.
    if (Time::Now() >= _time2Hide || !_tfTour || !_tfTour->IsActive()) return Recycle();
    object()->SetPosition(_tfTour->Position() + _offset);
    BillboardWorldUIProbe::OnAfterMovement();
}

void TouristBubble::OnUICreated() {
    _uiIdea = uiAs<UITouristBubbleCom>();
    Refresh();
}

void TouristBubble::Refresh() {
    if (!_uiIdea || !_tfTour) return;
    _uiIdea->imgThinking->ctrlType->SetPage(_idxRides);
    _uiIdea->tlPop->Play();
}

void TouristBubble::Recycle() {
    ObjectPooler::inst()->PutBack2Pool(ObjectPoolerTags::TOURIST_IDEA, object());
}

RideUnlockTips* RideUnlockTips::Borrow() {
    return BorrowFrom<RideUnlockTips>(ObjectPoolerTags::RIDE_LOCK_TIPS);
}

void RideUnlockTips::ShowTips(Vec3 position, int needStarLv) {
    object()->SetPosition(position);
    _needStarLv = needStarLv;
    Refresh();
}

void RideUnlockTips::HideTips() {
    if (_uiTips) _uiTips->tlHide->Play();
    ui::Timers::inst()->Add(kTipHideSeconds, 1, {this, &RideUnlockTips::Recycle});
}

void RideUnlockTips::Deactivate() {
    if (_uiTips) _uiTips->tlShow->Stop();
    // Zero marks a tip without a level, so Refresh shows nothing until the next ShowTips.
    _needStarLv = 0;
}

void RideUnlockTips::OnUICreated() {
    _uiTips = uiAs<UIStarUnlockTipFrame>();
    Refresh();
}

void RideUnlockTips::Refresh() {
    if (!_uiTips || _needStarLv == 0) return;
    _uiTips->comTip->txtLevel->SetText(std::to_string(_needStarLv));
    _uiTips->comTip->txtTips->SetText(GameText::Format(GameText::STAR_3(), _needStarLv));
    _uiTips->tlShow->Play();
}

void RideUnlockTips::Recycle() {
    ObjectPooler::inst()->PutBack2Pool(ObjectPoolerTags::RIDE_LOCK_TIPS, object());
}

void PriceBubble::PopPrice(Vec3 position, const BigInt& price) {
    // A price below 1 borrows nothing, so no bubble is left out of the pool.
    auto* bubble = price < 1 ? nullptr : BorrowFrom<PriceBubble>(ObjectPoolerTags::PRICE_BUBBLE);
    if (!bubble) return;
    bubble->object()->SetPosition(position + kUp * kPriceHeight);
    bubble->_numPrice = price;
    bubble->Refresh();
}

void PriceBubble::OnUICreated() {
    _uiPrice = uiAs<UIPriceBubbleCom>();
    Refresh();
}

void PriceBubble::Refresh() {
    if (!_uiPrice || _numPrice < 1) return;
    _uiPrice->lblPrice->SetText(FormatToKMB(_numPrice));
    _uiPrice->tlPop->Play();
    // The timer starts only once the layout is there, so a bubble whose layout comes late is still
    // shown for its full time.
    ui::Timers::inst()->Add(kPriceSeconds, 1, {this, &PriceBubble::Recycle});
}

void PriceBubble::Recycle() {
    if (_uiPrice) _uiPrice->tlPop->Stop();
    ObjectPooler::inst()->PutBack2Pool(ObjectPoolerTags::PRICE_BUBBLE, object());
}

void TicketCheckerTimerUIProbe::Cooldown(float totalTime) {
    _totalTime = totalTime;
    // A new call while the ring is running starts it from full again, and a total of 0 hides it at
    // once, since no time is left.
    _passTime = 0;
    Refresh();
}

void TicketCheckerTimerUIProbe::OnUICreated() {
    _uiTimer = uiAs<UIToiletTimeCom>();
    Refresh();
    Align2Global();
}

void TicketCheckerTimerUIProbe::OnFrame() {
    if (_passTime >= _totalTime) return;
    _passTime += Time::Delta();
    Refresh();
}

void TicketCheckerTimerUIProbe::Refresh() {
    if (!_uiTimer) return;
    const bool isRunning = _passTime < _totalTime;
    _uiTimer->SetVisible(isRunning && object()->IsActive());
    _uiTimer->SetAlpha(isRunning ? 1 : 0);
    // Divides only while running, when the total must be above zero. With 1 of 4 seconds passed
    // the ring is filled to 0.75.
    if (isRunning) _uiTimer->imgProgress->SetFillAmount(1 - _passTime / _totalTime);
}

}  // namespace quindle
