/*
 * Keeps a registry of the park's slots and moves each from hidden, to for sale, to open. OnStart
 * registers a slot, InitState then derives what shows from the saved model, and the pad calls
 * OnUnlockComplete once it is paid for. That in turn makes the dependent slots look at the model
 * again, so the model must record the unlock before the callback runs.
 */
#include "game/park/slots/slot_base.h"

#include "foundation/base/list_extensions.h"
#include "foundation/sound/sound_cache.h"
#include "game/park/bus_park_manager.h"
#include "game/park/money/park_cfo.h"
#include "game/state/bus_park_model.h"
#include "game/state/tropical_island_model.h"

namespace quindle {

REGISTER_COMPONENT(SlotBase);

void SlotBase::InitAllSlotState() {
    // The loop walks a copy, so a slot that joins or leaves the list during InitState cannot upset
    // the iteration.
    for (SlotBase* slot : std::vector(_lstAllSlots)) slot->InitState();
}

void SlotBase::UpdateRelaySlot(int numSlot) {
    for (SlotBase* slot : std::vector(_lstAllSlots)) {
        if (std::ranges::count(slot->_info->arrPreSlot, numSlot) > 0) slot->InitState();
    }
}

SlotBase* SlotBase::GetSlot(int slotNum) {
    const auto found = _dicSlots.find(slotNum);
    return found == _dicSlots.end() ? nullptr : found->second;
}

BigInt SlotBase::FetchCost(int slotNum) {
    const SlotBase* slot = GetSlot(slotNum);
    return slot ? slot->_info->costBig : BigInt();
}

bool SlotBase::CanFullPayRides(int slotNum) {
    const SlotBase* slot = GetSlot(slotNum);
    return slot && CanFullPayRides(*slot);
}

bool SlotBase::CanFullPayRides(const SlotBase& slot) {
    // The gap of a hidden pad is measured in money, and says nothing about stars.
    if (!slot._info || !slot._objUnlocker->IsActive()) return false;
    const bool paysStars = slot._info->currencyType == kCurrencyStars;
    return SlotUnlockGap(slot) <= (paysStars ? TropicalIslandModel::inst()->star() : BusParkModel::inst()->money());
}

BigInt SlotBase::SlotUnlockGap(const SlotBase& slot) {
    // The huge gap keeps a hidden pad from looking affordable. A visible pad that takes
    // instalments reports the rest, so 120 paid of 500 gives 380; another kind of pad reports the
    // full cost.
    if (!slot._info || !slot._objUnlocker->IsActive()) return BusParkModel::inst()->maxBigInt();
    const auto* investment = slot._objUnlocker->Get<IInvestment>();
    return investment ? investment->gap() : slot._info->costBig;
}

void SlotBase::Validate() const {
    Require(_objUnlocker && _objUnlocker->Get<IUnlockProbe>(), "its unlocker must be a pad");
}

void SlotBase::OnStart() {
    object()->SetParent(nullptr);
    _info = BusParkManager::inst()->GetSlotInfo(_slotId);
    // Returning before registration keeps a slot without a row out of the list and the map, which
    // is why the static functions use _info of a registered slot untested.
    if (!_info) return Log::Error("The slot table has no row for slot {} ({})", _slotId, object()->name);
    AddSole(_lstAllSlots, this);
    _dicSlots.emplace(_slotId, this);
}

void SlotBase::OnDestroy() {
    RemoveSole(_lstAllSlots, this);
    // A slot that came second with a number is not the one in the map, and must not erase the
    // first.
    if (GetSlot(_slotId) == this) _dicSlots.erase(_slotId);
}

void SlotBase::InitState() {
    const BusParkModel* model = BusParkModel::inst();
    const bool isUnlocked = model->HasRidesUnlocked(_slotId);
    const bool isForSale = !isUnlocked && model->HasRidesUnlocked(_info->arrPreSlot);
    if (_objHost) _objHost->SetActive(isUnlocked);
    _objUnlocker->SetActive(isForSale);
    if (isForSale) _objUnlocker->Get<IUnlockProbe>()->InitProbe(*_info, {this, &SlotBase::OnUnlockComplete});
}

void SlotBase::OnUnlockComplete() {
    // A repeated callback is ignored, so the effects and the sound play once.
    if (std::exchange(_hasUnlocked, true)) return;
    BeforeUnlock();
    if (_objHost) _objHost->SetActive(true);
    _objUnlocker->SetActive(false);
    UpdateRelaySlot(_slotId);
    PlayUnlockAnm();
    SoundCache::PlayOneShot(SoundCache::unlocked);
}

void SlotBase::PlayUnlockerZoomEffect() {
    _objUnlocker->Get<IUnlockProbe>()->PlayZoomEffect();
}

}  // namespace quindle
