// The record of what the player did today, which starts afresh with the first launch of each local calendar day.
#pragma once

#include "foundation/base/singleton.h"

namespace quindle {

struct DailyData {
    // Calendar days since the first launch, counting that day as 1.
    int LoginDay = 1;
    uint32_t LastLoginUtc = 0;
    int JoinGameCnt = 0;
    int HasSign = 0;

    void Describe(Fields& fields) { FIELDS(LoginDay, LastLoginUtc, JoinGameCnt, HasSign); }
    void Reset(int deltaDays);

    static void Save(const DailyData& data);
    static std::optional<DailyData> FetchCache();
};

class DailyResetModel : public SingletonBase<DailyResetModel> {
public:
    // Loads the record and applies a change of day, or creates the record.
    void DailyInitData();
    void Login() { DailyInitData(); }

    // True in the run that created the record.
    bool bFirstLogin() const { return _bFirstLogin; }
    int LoginDay() const { return _dataCache ? _dataCache->LoginDay : 1; }
    int JoinGameCnt() const { return _dataCache ? _dataCache->JoinGameCnt : 0; }
    bool HasSignIn() const { return _dataCache && _dataCache->HasSign > 0; }

    // These two need the record: call DailyInitData first.
    void OnJoinGameOnce();
    void OnSignIn();

private:
    void CheckDayChange();

    bool _bFirstLogin = false;
    std::optional<DailyData> _dataCache;
};

}  // namespace quindle
