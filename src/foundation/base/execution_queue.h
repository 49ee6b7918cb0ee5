// The main thread's queue of actions. Any thread may post to it; each frame it runs actions, in order, until its time
// is used up. The queue is static, so actions posted before the boot scene's component wakes are kept.
#pragma once

#include "foundation/base/singleton.h"

namespace quindle {

class ZenkExectionQueue : public SingletonMonoBase<ZenkExectionQueue> {
public:
    static constexpr float PROCESS_DUR_SEC = 0.016f;

    static void Enqueue(Action action);
    // False on every thread until the component has woken.
    static bool isMainThread();

    void OnWake() override;
    void OnFrame() override { OnMainThreadUpdate(); }

private:
    static void OnMainThreadUpdate();
};

}  // namespace quindle
