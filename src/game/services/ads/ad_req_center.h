// The queue of ad loads. It keeps a bounded number in progress, heaviest unit first, and moves on only when a load is
// asked for or reports back.
#pragma once

#include <string>
#include <vector>

#include "foundation/base/singleton.h"

namespace quindle {

class ADUnitBase;

class AdReqCenter : public SingletonBase<AdReqCenter> {
public:
    static constexpr int STD_MAX_CNT = 5;

    void LoadAd(const std::string& unitCode);
    // A load has ended, well or badly.
    void OnUnitFeedback(ADUnitBase& unit);
    void RemovePending4Purchase();
    void RemovePendingBanner();

private:
    void Process();

    int _maxCnt = STD_MAX_CNT;
    int _curLoadingCnt = 0;
    double _lastReqTimeMark = 0;
    std::vector<std::string> _lstPendingUnitCode;
};

}  // namespace quindle
