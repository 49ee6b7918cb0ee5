/*
 * Keeps the timed boosts and the lasting super pack bonus, and picks which boost to offer next.
 * Init loads the saved record and starts a one-second timer; Tick then runs the times down and
 * announces each end. Changes mark the record dirty, and Save writes it only then. The profit
 * multiplier for ads is not saved but derived from the time left.
 */
#include "game/state/ad_global_buffer.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/base/msg_type.h"
#include "foundation/saved/prefs_def.h"
#include "foundation/saved/prefs_json.h"
#include "game/state/bus_park_global.h"
#include "game/state/bus_park_model.h"
#include "game/state/saved_values.h"
#include "game/state/state_hooks.h"
#include "toolkit/timers.h"

namespace quindle {
namespace {

using PrefsDef::GLOBAL_BUFFER;

constexpr int kInterstitialAd = 0;
constexpr int kRewardedAd = 1;
// Above this a float no longer notices a second going by.
constexpr float kMaxCountdown = 1e7f;
constexpr float kOfferSeconds = 15;
constexpr int kFirstOfferLevel = 3;
constexpr int kFirstRewardOfferLevel = 5;
constexpr int kMostTouristsToOfferMore = 20;

// At levels 3 and 4 only PROFIT and EXCITING can be offered. From level 5 MONEY joins them, and
// the remaining kinds do so while there are at most 20 valuable tourists.
bool MayOffer(GLOBAL_BUFF buff) {
    if (buff == GLOBAL_BUFF::PROFIT || buff == GLOBAL_BUFF::EXCITING) return true;
    if (BusParkGlobal::gameLv() < kFirstRewardOfferLevel) return false;
    return buff == GLOBAL_BUFF::MONEY || StateHooks::valuableTouristCount() <= kMostTouristsToOfferMore;
}

}  // namespace

void AdGlobalBuffer::Init() {
    if (std::exchange(_hasInit, true)) return;
    Load();
    BusParkModel* park = BusParkModel::inst();
    // Repairs a save in which the segway is owned but its vehicle is still locked.
    if (hasSegway() && !park->VehicleUnlocked(ParkVehicleId::BALANCE_CAR))
        park->UnlockVehicle(ParkVehicleId::BALANCE_CAR);
    MsgType::SEGWAY_CHANGE(hasSegway());
    // CountDown takes off one second per call, so this interval and that step must change
    // together.
    ui::Timers::inst()->Add(1, 0, {this, &AdGlobalBuffer::Tick});
}

void AdGlobalBuffer::Load() {
    _info = Saved::ReadRecord<GlobalBufferInfo>(GLOBAL_BUFFER, Saved::ReadJson(GLOBAL_BUFFER));
    _info.durSegway = Saved::InRange("segway time", _info.durSegway, 0.0f, 0.0f, 2 * DUR_SUPER_PACK);
    _info.durExciting = Saved::InRange("excitement time", _info.durExciting, 0.0f, 0.0f, kMaxCountdown);
    _info.durProfit = Saved::InRange("profit time", _info.durProfit, 0.0f, 0.0f, kMaxCountdown);
    // The segway time must be loaded before this, since hadBuySuperPack() depends on it to choose
    // the fallback bonus.
    _info.perfitSuperPack = Saved::InRange("super pack bonus", _info.perfitSuperPack,
                                           hadBuySuperPack() ? PROFIT_SUPER_PACK : 0, 0.0f, PROFIT_SUPER_PACK);
    _profitSuperPack = _info.perfitSuperPack;
    _profitAd = _info.durProfit > 0 ? PROFIT_MULTI : 0;
}

void AdGlobalBuffer::Save() {
    if (std::exchange(_isDirty, false)) PrefsJsonUtil::SetObject(GLOBAL_BUFFER, _info);
}

void AdGlobalBuffer::AddProfit() {
    // Repeated boosts add time, but the multiplier is set rather than added, so it does not stack.
    _info.durProfit += DUR_PROFIT;
    _profitAd = PROFIT_MULTI;
    _isDirty = true;
    MsgType::PROFIT_CHANGE(true);
}

void AdGlobalBuffer::AddExciting() {
    _info.durExciting += DUR_EXCITING;
    _isDirty = true;
    MsgType::TOURIST_EXICTING_CHANGE(true);
}

void AdGlobalBuffer::AddSegway() {
    // The super pack is recognised by its exact time, which must therefore stay as it is.
    if (!hadBuySuperPack()) _info.durSegway += DUR_SEGWAY;
    _isDirty = true;
    MsgType::SEGWAY_CHANGE(true);
}

void AdGlobalBuffer::BuySuperPack() {
    // Assigned, not added, because this exact time is what marks the super pack as bought.
    _info.durSegway = DUR_SUPER_PACK;
    _info.perfitSuperPack = _profitSuperPack = PROFIT_SUPER_PACK;
    BusParkModel::inst()->UnlockVehicle(ParkVehicleId::BALANCE_CAR);
    MsgType::SEGWAY_CHANGE(true);
    // Must come before Save, which writes nothing while the record is not dirty.
    _isDirty = true;
    Save();
}

// The segway is not counted down: once gained, it stays.
void AdGlobalBuffer::Tick() {
    if (CountDown(_info.durProfit)) {
        _profitAd = 0;
        MsgType::PROFIT_CHANGE(false);
    }
    if (CountDown(_info.durExciting)) MsgType::TOURIST_EXICTING_CHANGE(false);
    ReportFirstAds();
}

// True only on the call that reaches zero, so each end is announced once: 1 and 0.4 both become 0
// and give true, and the next call gives false.
bool AdGlobalBuffer::CountDown(float& seconds) {
    if (seconds <= 0) return false;
    seconds = std::max(seconds - 1, 0.0f);
    _isDirty = true;
    return seconds == 0;
}

// Each kind of ad is reported the first time it is found ready; the flags stop later reports.
void AdGlobalBuffer::ReportFirstAds() {
    if (!itstLoaded && StateHooks::isStartInterstitialReady()) {
        itstLoaded = true;
        StateHooks::firstAdLoaded(kInterstitialAd);
    }
    if (!videoLoaded && StateHooks::isProfitVideoReady()) {
        videoLoaded = true;
        StateHooks::firstAdLoaded(kRewardedAd);
    }
}

BigInt AdGlobalBuffer::CalculateProfit4Ticket(const BigInt& price) {
    // Rounding matters because a float 0.7 times 1000 is slightly under 700 and would be cut to
    // 699. Multiplying before dividing keeps small prices from vanishing: 200 at 0.5 gives 200 *
    // 500 / 1000 = 100.
    const long thousandths = std::lrint(double{GlobalProfit()} * 1000);
    return price * thousandths / 1000;
}

bool AdGlobalBuffer::isBufferAvaiable() {
    return StateHooks::isProfitVideoReady() || StateHooks::ownsNoAds();
}

void AdGlobalBuffer::UpdateBuff4Show() {
    // The time is set even when nothing can be offered.
    _timeRdmShow = Time::Now() + kOfferSeconds;
    const GLOBAL_BUFF last = std::exchange(_curRdmBuff, GLOBAL_BUFF::NONE);
    if (BusParkGlobal::gameLv() < kFirstOfferLevel || !isBufferAvaiable()) return;

    size_t place = std::ranges::find(lstBuffs, last) - lstBuffs.begin();
    // When the last boost is not in the list, as after a round without an offer, the search starts
    // from a random place.
    if (place == lstBuffs.size()) place = Random::Index(lstBuffs.size());
    // Starts after the last boost and reaches that one at the final step, so it repeats only if no
    // other is allowed. If none is, the offer stays NONE.
    for (size_t step = 1; step <= lstBuffs.size() && _curRdmBuff == GLOBAL_BUFF::NONE; ++step) {
        const GLOBAL_BUFF buff = lstBuffs[(place + step) % lstBuffs.size()];
        if (MayOffer(buff)) _curRdmBuff = buff;
    }
}

}  // namespace quindle
