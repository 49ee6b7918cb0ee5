// A frame-rate governor: it falls back from MaxFPS to 45 frames a second after 50 misses, and tries the high rate
// again a minute later. No scene carries one, because the game keeps to 45.
#pragma once

#include "foundation/base/singleton.h"

namespace quindle {

class AutoFPS : public SingletonMonoBase<AutoFPS> {
public:
    static constexpr int CMPT_FPS = 45;
    static constexpr int CHECK_CNT = 50;
    // Seconds of real time between two looks at the miss count.
    static constexpr float CHECK_IVT = 15.0f;

    void TryHighFPS();
    void Turn2Cmpt();
    void OnAutoHigh();

    void Describe(Fields& fields) override { FIELDS(MaxFPS); }
    void OnAfterMovement() override;

    int MaxFPS = 60;

private:
    int _failCnt = 0;
    double _lastCheckTime = 0;
    // In fallback mode.
    bool _beCmpt = false;
};

}  // namespace quindle
