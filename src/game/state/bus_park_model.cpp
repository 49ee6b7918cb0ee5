/*
 * Holds the park's lasting state in memory: wallet, rides, stocks, vehicles, tourists and toilets.
 * Init fills it from the save, and the other methods change it, store it and announce it through
 * MsgType events and StateHooks. Rare changes are written at once, while frequent ones such as HFT
 * and SetMoneyInHub call InvalidateData and leave the writing to AutoSave.
 */
#include "game/state/bus_park_model.h"

#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "foundation/base/list_extensions.h"
#include "foundation/base/msg_type.h"
#include "foundation/saved/prefs_def.h"
#include "foundation/saved/prefs_json.h"
#include "foundation/time/time_utils.h"
#include "game/state/bus_park_data.h"
#include "game/state/saved_values.h"
#include "game/state/state_hooks.h"

namespace quindle {
namespace {

using namespace PrefsDef;

constexpr int kStartingMoney = 100;
constexpr int kMaxRobotEventAmount = 10000;
constexpr int kMaxStock = 1'000'000;
constexpr std::uint32_t kSecondsPerDay = 86400;

std::string UtcText() {
    return std::to_string(TimeUtils::UtcSecond());
}

// Changes the count in place and writes it under the key, so the two must belong to the same
// stock.
void AddToStock(int& stock, int cnt, const char* key) {
    stock = Saved::AddToCount(stock, cnt, -Saved::kMaxInt);
    Prefs::SetInt(key, stock);
}

// 0 and MAX themselves are no vehicles.
bool IsVehicle(int id) {
    return id > 0 && id < static_cast<int>(ParkVehicleId::MAX);
}

}  // namespace

void BusParkModel::Init() {
    // The flag is set before anything loads, so a second call returns at once and can't overwrite
    // newer values with saved ones.
    if (std::exchange(_hasInit, true)) return;
    LoadWallet();
    LoadRides();
    _starCnt = Saved::ReadInt(PARK_STAR_CNT, 0);
    // The star level isn't saved but worked out from the count, which must be loaded first.
    _starLv = ParkStarCfg::GetStarLevel(_starCnt);
    LoadStocks();
    LoadVehicles();
    _touristDataSet = TouristDataSet::FetchCache();
    _toiletInfoSet = ToiletInfoSet::Load();
}

void BusParkModel::LoadWallet() {
    _money = Saved::ReadAmount(COIN_CNT_BIG, kStartingMoney);
    _moneyInRobot = Saved::ReadAmount(MONEY_ROBOT_BIG);
    _gem = Saved::ReadInt(GEM_CNT, 0);
    // Brought into the 32-bit range before the cast below, which would otherwise drop the high
    // bits.
    const BigInt utc = Saved::InRange<BigInt>(FREE_GEM_UTC, Saved::ReadAmount(FREE_GEM_UTC), 0, 0, UINT32_MAX);
    _utc4FreeGem = static_cast<std::uint32_t>(utc.ToInt64());
}

void BusParkModel::LoadRides() {
    _allRidesInst = RidesInstSet::Load();
    for (const RidesInst& record : _allRidesInst.allRides) {
        // The set of unlocked slots is rebuilt from the records here; UnlockRidesSlot adds to
        // both.
        if (record.isUnlocked()) _hsUnlockedRidesCache.insert(record.numSlot);
    }
    _allRidesUpAttr = RidesUpAttr::LoadAll();
}

void BusParkModel::LoadStocks() {
    _cntBalloonVip = Saved::ReadInt(BALLOON_VIP, 0, 0, kMaxStock);
    _cntBalloonNormal = Saved::ReadInt(BALLOON_NORMAL, BusParkData::DEFAULT_BALLOON_CNT, 0, kMaxStock);
    _cntHatInStore = Saved::ReadInt(HAT_IN_STORE, BusParkData::DEFAULT_BALLOON_CNT, 0, kMaxStock);
    _cntColaInStore = Saved::ReadInt(COLA_IN_STORE, BusParkData::DEFAULT_COLA_CNT, 0, kMaxStock);
}

void BusParkModel::LoadVehicles() {
    const Json owned = Saved::ReadJson(UNLOCKED_PARK_VEHICLE);
    _lstUnlockVehicle = Saved::IntsOf(UNLOCKED_PARK_VEHICLE, Saved::MemberOf(UNLOCKED_PARK_VEHICLE, owned, "Items"));
    // Unknown ids go before a vehicle is chosen, so the fallback below can't pick one.
    if (std::erase_if(_lstUnlockVehicle, std::not_fn(IsVehicle)) > 0) {
        Log::Warning("The saved {} names an unknown vehicle", UNLOCKED_PARK_VEHICLE);
    }

    // 0 is never in the cleaned list, so a missing choice leads to the first owned vehicle. With
    // none owned, the current choice stays as it was.
    const auto chosen = static_cast<ParkVehicleId>(Saved::ReadInt(CUR_UNLOCKED_VEHICLE, 0));
    if (VehicleUnlocked(chosen)) {
        _curLockedVehicle = chosen;
    } else if (!_lstUnlockVehicle.empty()) {
        SelectVehicle(static_cast<ParkVehicleId>(_lstUnlockVehicle.front()));
    }
}

void BusParkModel::AutoSave() {
    if (!std::exchange(_isDirty, false)) return;
    SaveRides();
    SaveMoney();
}

void BusParkModel::AppendMoney(const BigInt& delta) {
    const BigInt asked = delta;  // it may be the balance itself
    // The balance stops at 0, but the event carries the full amount asked: taking 150 from 100
    // leaves 0 and reports -150.
    _money = std::max(_money + asked, BigInt());
    MsgType::MONEY_CHANGE(asked);
}

void BusParkModel::AddMoney(const BigInt& amount) {
    AppendMoney(amount);
    SaveMoney();
}

// Like AddMoney, but without a write to the prefs on each call, which suits payments that come in
// quick succession.
void BusParkModel::HFT(const BigInt& amount) {
    AppendMoney(amount);
    InvalidateData();
}

// Books money that is on its way. It is not in the balance yet, but SaveMoney counts it, so it
// isn't lost if the game ends before it arrives.
void BusParkModel::ExpectMoney(const BigInt& amount) {
    _moneyExpected += amount;
    InvalidateData();
}

// The amount leaves the expected sum before it joins the balance. In the other order, a
// MONEY_CHANGE handler that saved would write it twice.
void BusParkModel::ReceiveExpectedMoney(const BigInt& amount) {
    _moneyExpected -= amount;
    HFT(amount);
}

void BusParkModel::SaveMoney() {
    // With 100 in the balance and 50 expected, 150 is written, the same as after the 50 has been
    // received.
    Prefs::SetString(COIN_CNT_BIG, (_money + _moneyExpected).ToString());
}

void BusParkModel::AddMoney2Robot(const BigInt& delta) {
    // Only the event is capped: adding 25000 reports 10000, while the robot receives it all.
    const int reported = std::min(delta.ToInt(), kMaxRobotEventAmount);
    _moneyInRobot = std::max(_moneyInRobot + delta, BigInt());
    Prefs::SetString(MONEY_ROBOT_BIG, _moneyInRobot.ToString());
    MsgType::ROBOT_MONEY_CHANGE(reported);
}

void BusParkModel::AddGem(int delta) {
    _gem = Saved::AddToCount(_gem, delta);
    MsgType::GEM_CHANGE(delta);
    Prefs::SetInt(GEM_CNT, _gem);
}

// Refuses without touching anything when the gems don't suffice; spending the exact balance is
// allowed. The hook runs after the gems are gone.
bool BusParkModel::TryUseGem(int cnt, int useType, int param2, const std::string& adSceneName) {
    if (_gem < cnt) return false;
    AddGem(-cnt);
    StateHooks::gemsUsed(cnt, useType, param2, adSceneName);
    return true;
}

void BusParkModel::AddFreeGem(int cnt) {
    AddGem(cnt);
    // Goes a day ahead and then back to that day's beginning, so the wait ends at the change of
    // day and not after 24 hours. A gem taken an hour before the change is available again about
    // an hour later.
    _utc4FreeGem = TimeUtils::GetDayBegin(TimeUtils::UtcSecond() + kSecondsPerDay);
    Prefs::SetString(FREE_GEM_UTC, std::to_string(_utc4FreeGem));
    MsgType::FREE_GEM_UPDATE();
}

bool BusParkModel::hasFreeGem() const {
    // A stored time of 0, as for a player who never took one, counts as available.
    return _utc4FreeGem < TimeUtils::UtcSecond();
}

void BusParkModel::AddStar(int cnt) {
    _starCnt = Saved::AddToCount(_starCnt, cnt);
    Prefs::SetInt(PARK_STAR_CNT, _starCnt);
    // Several levels passed at once raise a single event with the final level: going from 5 stars
    // to 50 leads from level 1 straight to 3.
    const int oldLevel = std::exchange(_starLv, ParkStarCfg::GetStarLevel(_starCnt));
    MsgType::STAR_CNT_CHANGE(cnt);
    if (_starLv == oldLevel) return;
    MsgType::STAR_LEVEL_CHANGE(_starLv);
    StateHooks::starLevelChanged(_starLv);
}

// Never null: an unknown slot gets a fresh record, which the next SaveRides writes along with the
// rest.
RidesInst* BusParkModel::FetchRidesInst(int slot) {
    auto& records = _allRidesInst.allRides;
    if (const auto found = std::ranges::find(records, slot, &RidesInst::numSlot); found != records.end())
        return &*found;
    records.emplace_back().numSlot = slot;
    return &records.back();
}

bool BusParkModel::HasRidesUnlocked(std::span<const int> slots) const {
    // An empty list of slots counts as unlocked.
    return std::ranges::all_of(slots, [this](int slot) { return HasRidesUnlocked(slot); });
}

// Does nothing for an open slot, so the event and the hook fire once per unlocking. Record, cache
// and save are all up to date before either runs.
void BusParkModel::UnlockRidesSlot(RidesInst* inst, int unlockType) {
    if (inst->isUnlocked()) return;
    inst->lv = 1;
    inst->utcUnlocked = UtcText();
    _hsUnlockedRidesCache.insert(inst->numSlot);
    SaveRides();
    MsgType::RIDES_UNLOCKED(*inst);
    StateHooks::slotUnlocked(inst->numSlot, unlockType);
}

void BusParkModel::FreeOpenAllGate() {
    for (const int slot : {SlotId::SLOT_GATE, SlotId::SLOT_GATE_L2, SlotId::SLOT_GATE_L3}) {
        RidesInst* record = FetchRidesInst(slot);
        if (record->isUnlocked()) continue;
        // Raises the level to at least 1 without lowering one already reached.
        record->lv = std::max(record->lv, 1);
        record->utcUnlocked = UtcText();
    }
}

void BusParkModel::SaveRides() {
    PrefsJsonUtil::SetObject(RIDES_INST, _allRidesInst);
}

BigInt BusParkModel::GetMoneyInHub(MoneyHubID hub) const {
    const int index = static_cast<int>(hub);
    // A hub that has never been given an amount reads as 0.
    return index >= 0 && index < std::ssize(_allRidesInst.moneyBigInHub) ? _allRidesInst.moneyBigInHub[index]
                                                                         : BigInt();
}

void BusParkModel::SetMoneyInHub(MoneyHubID hub, const BigInt& amount) {
    const int index = static_cast<int>(hub);
    if (index < 0) return;
    // The text and the number are set at the same index to keep both lists in step; GetMoneyInHub
    // reads the number.
    SafeAddAt(_allRidesInst.moneyStrInHub, index, amount.ToString());
    SafeAddAt(_allRidesInst.moneyBigInHub, index, amount);
    InvalidateData();
}

// Saves right away, unlike SetMoneyInHub, so that emptied money can't reappear from an older save.
void BusParkModel::ClearMoneyInHub(MoneyHubID hub) {
    SetMoneyInHub(hub, 0);
    SaveRides();
}

// Adds an empty record for a ride that has none, so the result is never null. Changes made through
// the pointer reach the prefs only with SaveRidesUpAttr.
RidesUpAttr* BusParkModel::FetchRideUpAttr(RidesId id) {
    const int rideId = static_cast<int>(id);
    const auto found = std::ranges::find(_allRidesUpAttr, rideId, &RidesUpAttr::rideId);
    return found != _allRidesUpAttr.end() ? &*found : &_allRidesUpAttr.emplace_back(RidesUpAttr{.rideId = rideId});
}

void BusParkModel::SaveRidesUpAttr() {
    Prefs::SetString(RIDES_UP_ATTR_DATA, ToJson(_allRidesUpAttr).Dump());
}

void BusParkModel::AddBalloon(int cnt, bool isVip, bool silence) {
    AddToStock(isVip ? _cntBalloonVip : _cntBalloonNormal, cnt, isVip ? BALLOON_VIP : BALLOON_NORMAL);
    // Only additions are announced; handing out a balloon passes without an event, as does a hat
    // in AddHat.
    if (cnt > 0 && !silence) MsgType::BALLOON_APPEND(cnt, isVip);
}

void BusParkModel::AddHat(int cnt, bool silence) {
    AddToStock(_cntHatInStore, cnt, HAT_IN_STORE);
    if (cnt > 0 && !silence) MsgType::HAT_APPEND(cnt);
}

void BusParkModel::AddCola(int cnt) {
    AddToStock(_cntColaInStore, cnt, COLA_IN_STORE);
    // Unlike balloons and hats, cola raises its event for removals too.
    MsgType::COLA_CHANGE(cnt);
}

bool BusParkModel::VehicleUnlocked(ParkVehicleId id) const {
    return std::ranges::count(_lstUnlockVehicle, static_cast<int>(id)) > 0;
}

// Stores the choice without checking that the vehicle is owned; that is up to the caller.
void BusParkModel::SelectVehicle(ParkVehicleId id) {
    _curLockedVehicle = id;
    Prefs::SetInt(CUR_UNLOCKED_VEHICLE, static_cast<int>(id));
}

void BusParkModel::UnlockVehicle(ParkVehicleId id) {
    const int number = static_cast<int>(id);
    SelectVehicle(id);
    AddSole(_lstUnlockVehicle, number);
    PrefsJsonUtil::SetList(UNLOCKED_PARK_VEHICLE, _lstUnlockVehicle);
    // Raised after the list and the choice are stored, so a handler finds the vehicle unlocked and
    // selected.
    MsgType::PARK_VEHICLE_UNLOCK(number);
    StateHooks::vehicleUnlocked(number);
}

void BusParkModel::SaveTouristData(bool force) {
    // exchange notes the current frame and returns the one noted before, so a second call in the
    // same frame is recognised. It skips the costly write unless forced, and what changed in
    // between waits for a later call.
    const bool savedThisFrame = std::exchange(_lastTouristSaveFrame, Time::FrameCount()) == Time::FrameCount();
    if (force || !savedThisFrame) TouristDataSet::Save(_touristDataSet);
}

// The pointer leads into the live list, so writing through it changes the state directly.
ToiletInfo* BusParkModel::GetToiletInfo(int idx) {
    auto& cubicles = _toiletInfoSet.lstToiletInfo;
    return idx >= 0 && idx < std::ssize(cubicles) ? &cubicles[idx] : nullptr;
}

void BusParkModel::SaveToiletInfo() {
    // Writes only if toiletInfoDirty is set, so whoever changes a cubicle must set it too.
    if (std::exchange(toiletInfoDirty, false)) ToiletInfoSet::Save(_toiletInfoSet);
}

}  // namespace quindle
