// The boot scene's lasting component that drives TimeManager and owns the routines of background loads.
#pragma once

#include <thread>

#include "foundation/base/singleton.h"

namespace quindle {

class Core : public SingletonMonoBase<Core> {
public:
    bool IsMainThread() const { return std::this_thread::get_id() == mainThreadID; }

    void OnWake() override;
    void OnFrame() override;

    std::thread::id mainThreadID;
};

}  // namespace quindle
