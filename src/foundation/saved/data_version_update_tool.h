// Brings a save from an earlier version of the game up to date. Start-up runs it before any game code reads the save.
#pragma once

#include "foundation/base/singleton.h"

namespace quindle {

// Version 1 is the first versioned store; there was nothing to move, so no step leads to it.
struct DataVersionUpdate1 {
    static void Update() {}
};

// Version 2 keeps money as the text of a big integer in place of an int.
struct DataVersionUpdate2 {
    static void Update();
};

class DataVersionUpdateTool : public SingletonBase<DataVersionUpdateTool> {
public:
    static constexpr int DefaultNumber = 0;

    // Runs every step above the stored version, in order.
    void DoDataUpdate();
    // Marks a store that has no version as up to date, without running any step.
    void OnFirstLogin();
};

}  // namespace quindle
