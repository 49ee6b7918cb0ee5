/*
 * Keeps the daily record in the preferences and renews it when the calendar day has moved on.
 * DailyInitData loads or creates the cached copy, and the other methods of the model work on that
 * copy and save it after each change.
 */
#include "foundation/saved/daily_reset_model.h"

#include <algorithm>
#include <limits>

#include "foundation/saved/prefs_def.h"
#include "foundation/saved/prefs_json.h"
#include "foundation/time/time_utils.h"

namespace quindle {

// Whatever is not named in the new value returns to its default. LoginDay 4 with deltaDays 2 gives
// 6; the sum is taken in 64 bits so that it cannot overflow before it is clamped.
void DailyData::Reset(int deltaDays) {
    // A damaged save may hold any day.
    const auto day = std::clamp<int64_t>(int64_t{LoginDay} + deltaDays, 1, std::numeric_limits<int>::max());
    *this = {.LoginDay = static_cast<int>(day), .LastLoginUtc = TimeUtils::UtcSecond()};
}

void DailyData::Save(const DailyData& data) {
    PrefsJsonUtil::SetObject(PrefsDef::DAILY_RESET, data);
}

std::optional<DailyData> DailyData::FetchCache() {
    std::optional<DailyData> data = PrefsJsonUtil::GetObject<DailyData>(PrefsDef::DAILY_RESET);
    if (!data) return data;
    // The day's count rests on these; a record without them starts the count again.
    const Json saved = Json::Parse(Prefs::GetString(PrefsDef::DAILY_RESET));
    for (const char* member : {"LoginDay", "LastLoginUtc"}) {
        if (!saved.Has(member)) {
            Log::Warning("The saved \"{}\" has no {}; its count of days starts again", PrefsDef::DAILY_RESET, member);
        }
    }
    return data;
}

void DailyResetModel::DailyInitData() {
    _dataCache = DailyData::FetchCache();
    if (_dataCache) {
        CheckDayChange();
        return;
    }
    // LoginDay starts at 1 and Reset(0) leaves it there, so the call serves to stamp the time.
    _dataCache.emplace().Reset(0);
    DailyData::Save(*_dataCache);
    _bFirstLogin = true;
}

void DailyResetModel::CheckDayChange() {
    const DateTime lastLogin = TimeUtils::FromEpochSeconds(_dataCache->LastLoginUtc);
    const DateTime now = TimeUtils::LocalNow();
    const int days = TimeUtils::GetTimeSpanDays(lastLogin, now);
    // A clock set back leaves the record alone, so it cannot win a fresh day. A later launch on
    // the same day changes nothing either, and LastLoginUtc keeps the time of the last reset.
    if (days == 0 || now < lastLogin) return;
    _dataCache->Reset(days);
    DailyData::Save(*_dataCache);
}

void DailyResetModel::OnJoinGameOnce() {
    ++_dataCache.value().JoinGameCnt;
    DailyData::Save(*_dataCache);
}

void DailyResetModel::OnSignIn() {
    _dataCache.value().HasSign = 1;
    DailyData::Save(*_dataCache);
}

}  // namespace quindle
