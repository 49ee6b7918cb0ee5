/*
 * Turns the player's approach or payment into the unlocking of a slot. A slot gives its pad a
 * table row and a callback through InitProbe; the money pad counts payments into the saved record
 * and calls back when the cost is met, while the staff pad opens a window and waits for the unlock
 * message. The star pad takes no callback and only shows a tip while a collider with the right tag
 * is inside.
 */
#include "game/park/slots/unlock_pads.h"

#include "engine/physics/collider.h"
#include "foundation/base/msg_type.h"
#include "game/park/money/money_item.h"
#include "game/park/slots/invest_ui.h"
#include "game/park/widgets/park_widgets.h"
#include "game/state/bus_park_model.h"
#include "windows/park_ui_tool.h"
#include "windows/window_manager.h"

namespace quindle {
namespace {

constexpr int kUnlockedByPaying = 0;
constexpr int kStarLockPage = 1;

}  // namespace

REGISTER_COMPONENT(SlotUnlockerProbe);
REGISTER_COMPONENT(StaffUnlockProbe);
REGISTER_COMPONENT(StarUnlockerProbe);

void SlotUnlockerProbe::Describe(Fields& fields) {
    FIELDS(_uiProbe);
    ZenkTagger::Describe(fields);
}

void SlotUnlockerProbe::OnWake() {
    // A tag set in scene data wins; the default has to be in place before the base class wakes.
    if (zenkTag.empty()) zenkTag = ZenkTags::Investment;
    ZenkTagger::OnWake();
    if (!_uiProbe) _uiProbe = object()->Get<ZenkWorldUIProbe>();
}

void SlotUnlockerProbe::CompatibInstInfo(RidesInst& record, const RidesSlotInfo& info) {
    if (record.payedBig() >= info.costBig)
        record.SetPayedBig(std::max(info.costBig - MoneyItem::MONEY_VALUE, BigInt()));
}

void SlotUnlockerProbe::InitProbe(const RidesSlotInfo& info, Action OnUnlocked) {
    _info = &info;
    _calleeUnlock = std::move(OnUnlocked);
    _inst = BusParkModel::inst()->FetchRidesInst(info.numSlot);
    // The record is corrected before the widget is filled, so the progress shown matches what is
    // left to pay.
    CompatibInstInfo(*_inst, info);
    UpdateProgress();
}

BigInt SlotUnlockerProbe::total() const {
    // Without a row the cost counts as huge, so an uninitialised pad never looks nearly paid.
    return _info ? _info->costBig : BusParkModel::inst()->maxBigInt();
}

BigInt SlotUnlockerProbe::FetchRemain2Unlock() const {
    return _inst ? total() - _inst->payedBig() : total();
}

void SlotUnlockerProbe::BeInvested(const BigInt& cnt) {
    // InitProbe must have run, as the record and the row are used untested from here on.
    _inst->SetPayedBig(_inst->payedBig() + cnt);
    BusParkModel::inst()->InvalidateData();
    UpdateProgress();
    if (_inst->payedBig() < _info->costBig) return;
    // The model learns of the unlock before the callback, because the callback has dependent slots
    // read the model.
    BusParkModel::inst()->UnlockRidesSlot(_inst, kUnlockedByPaying);
    _calleeUnlock();
}

void SlotUnlockerProbe::UpdateProgress() {
    auto* widget = _uiProbe ? _uiProbe->uiAs<IInvestUI>() : nullptr;
    if (widget && _inst) widget->UpdateProgress(_inst->payedBig(), _info->costBig);
}

void StaffUnlockProbe::InitProbe(const RidesSlotInfo& info, Action OnUnlocked) {
    _info = &info;
    _calleeUnlock = std::move(OnUnlocked);
    _inst = BusParkModel::inst()->FetchRidesInst(info.numSlot);
}

void StaffUnlockProbe::PlayZoomEffect() {
    if (ui::Panel* widget = _uiProbe ? _uiProbe->ui() : nullptr) ParkUITool::PlayZoomEffect(widget);
}

void StaffUnlockProbe::OnTriggerEnter(Collider& other) {
    if (!_inst || !other.object()->HasTag(ZenkTags::Player)) return;
    WindowManager::Open(WindowId::STAFF_UNLOCK, {_info->costBig, _inst});
    // Removing first keeps a player who walks in again from leaving a second subscription.
    MsgType::RIDES_UNLOCKED.Remove(this, &StaffUnlockProbe::OnRidesUnlocked);
    MsgType::RIDES_UNLOCKED.Add(this, &StaffUnlockProbe::OnRidesUnlocked);
}

void StaffUnlockProbe::OnRidesUnlocked(RidesInst& record) {
    // The message also reports other slots, so the record's address tells whether this one was
    // opened.
    if (&record == _inst) _calleeUnlock();
}

void StarUnlockerProbe::Describe(Fields& fields) {
    ZenkWorldUIProbe::Describe(fields);
    FIELDS(_tfTipPos, _starLv);
}

void StarUnlockerProbe::OnUICreated() {
    if (ui::Controller* state = _ui->GetController("ctrlState")) state->SetPage(kStarLockPage);
}

void StarUnlockerProbe::OnTriggerEnter(Collider& other) {
    if (!other.object()->HasTag(ZenkTags::Sucker)) return;
    if (!_unlockTips) _unlockTips = RideUnlockTips::Borrow();
    if (_unlockTips) _unlockTips->ShowTips(_tfTipPos->Position(), _starLv);
}

void StarUnlockerProbe::OnTriggerExit(Collider& other) {
    // The reference is cleared as the tip is hidden, so the next entry borrows a tip again.
    if (_unlockTips && other.object()->HasTag(ZenkTags::Sucker)) std::exchange(_unlockTips, nullptr)->HideTips();
}

}  // namespace quindle
