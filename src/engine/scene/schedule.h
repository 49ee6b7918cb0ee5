// The lists of components that wait to start or take a per-frame step. Private to the scene.
#pragma once

#include "engine/scene/component.h"

namespace quindle {

class Schedule {
public:
    // A component began or stopped running.
    static void Add(Component& component);
    static void Remove(Component& component);
    // Starts whoever waits, then takes one of the steps of ComponentType::steps.
    static void Run(int step);

private:
    static void StartWaiting();
};

}  // namespace quindle
