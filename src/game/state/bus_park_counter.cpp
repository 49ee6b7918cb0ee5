/*
 * Keeps the tallies of the current visit in static fields, from Join, which resets them, to Leave,
 * which reports them. Save2Offline and RestoreOnline carry an unfinished visit across a restart
 * through one saved record.
 */
#include "game/state/bus_park_counter.h"

#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "foundation/saved/prefs_def.h"
#include "foundation/saved/prefs_json.h"
#include "game/state/bus_park_global.h"
#include "game/state/saved_values.h"
#include "game/state/state_hooks.h"

namespace quindle {

using PrefsDef::COUNTER_OFFLINE;

void BusParkCounter::Join(bool fromLogin) {
    // Zeroed first, because RestoreOnline adds to these counts.
    _cost = _earn = _cutTicket = 0;
    _joinTime = static_cast<float>(Time::Real());
    if (fromLogin) RestoreOnline();
}

void BusParkCounter::RestoreOnline() {
    const auto saved = Saved::ReadRecord<BusParkCounterOfflineData>(COUNTER_OFFLINE, Saved::ReadJson(COUNTER_OFFLINE));
    _cost = Saved::AddToCount(_cost, saved.cost);
    _earn = Saved::AddToCount(_earn, saved.earn);
    _cutTicket = Saved::AddToCount(_cutTicket, saved.cutTicket);
    // Moves the start back by the time already spent: joining at second 5 with 60 saved gives -55,
    // so at second 10 the visit has lasted 65.
    _joinTime -= Saved::InRange<float>(COUNTER_OFFLINE, saved.dur, 0, 0, Saved::kMaxInt);
    // Removed once used, so that the same stretch isn't added to a later visit.
    Prefs::DeleteKey(COUNTER_OFFLINE);
}

void BusParkCounter::Leave(int from) {
    StateHooks::parkVisitEnded(_cost, _earn, SecondsSinceJoin(), from);
    // A finished visit must not be resumed at the next login.
    Prefs::DeleteKey(COUNTER_OFFLINE);
}

void BusParkCounter::Save2Offline() {
    if (BusParkGlobal::gameType() != GameType::IDLE) return Prefs::DeleteKey(COUNTER_OFFLINE);
    PrefsJsonUtil::SetObject(COUNTER_OFFLINE, BusParkCounterOfflineData{_cost, _earn, SecondsSinceJoin(), _cutTicket});
}

float BusParkCounter::SecondsSinceJoin() {
    return static_cast<float>(Time::Real()) - _joinTime;
}

}  // namespace quindle
