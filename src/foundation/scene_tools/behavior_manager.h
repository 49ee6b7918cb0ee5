// Ticks the behaviour trees by hand: all of them every few frames, and a chosen few in the frames between as well.
#pragma once

#include "foundation/base/singleton.h"

namespace quindle {

class BehaviourTree;

class ZenkBehaviorManager : public SingletonMonoBase<ZenkBehaviorManager> {
public:
    // Trees announce themselves here so that their ticks could be spread over frames. All tick together at present.
    void AddBalanceTree(BehaviourTree*) {}
    void RemoveBalanceTree(BehaviourTree*) {}

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    // The frames between two full ticks.
    int _itvFrameCnt2Tick = 1;
    std::vector<Ref<BehaviourTree>> _arrPrivilegeTree;
    int _cntFramePassed = 0;
};

}  // namespace quindle
