// When the game was first run on this device.
#pragma once

#include "foundation/base/singleton.h"
#include "foundation/time/time_utils.h"

namespace quindle {

class GameModel : public SingletonBase<GameModel> {
public:
    // Runs InitInstallUtc once.
    void Init();
    // Loads the install time, or stores the present second as it.
    void InitInstallUtc();

    uint32_t utcInstall() const { return _installUtc; }
    // True in the run that stored the install time.
    bool Is1stInitall() const { return _is1stInitall; }
    // 1 in the first 24 hours, and also when the clock stands before the install.
    int InstallDay() const;
    DateTime InstallDate() const { return TimeUtils::FromEpochSeconds(_installUtc); }

private:
    bool _hasInit = false;
    bool _is1stInitall = false;
    uint32_t _installUtc = 0;
};

}  // namespace quindle
