// A stack of notes carried on a bus. They pop in from the bottom up, and tumble out in a wreck.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace quindle {

class MoneyStackInBus : public Component {
public:
    static void OnBusCrash();
    // Takes the notes out of every stack on show, topmost first, and destroys the stacks.
    static std::vector<SceneObject*> FetchMoneyInBus();

    void OnWake() override;
    void OnStart() override { ShowUp(); }
    void OnDestroy() override;

    void ShowUp();
    void OnShowTick(int idx);
    void OnCrash();

private:
    static std::vector<Ref<MoneyStackInBus>> _lstCache;

    // Lowest first.
    std::vector<Ref<SceneObject>> _arrMoneys;
};

}  // namespace quindle
