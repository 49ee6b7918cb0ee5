// Aids for a developer to drop into a scene. No shipped scene carries them.
#pragma once

#include "engine/scene/component.h"
#include "toolkit/text.h"

namespace quindle {

// Shows the seconds since the first touch in the top right corner.
class MousePressTimer : public Component {
public:
    void StartTimer() { _isTiming = true; }
    void ResetTimer();

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    // Made at the start unless one was given, and disposed with the timer.
    Ref<ui::Text> timerText;

private:
    bool _isTiming = false;
    float _elapsed = 0;
};

// Marks its object's place on the world stage.
class TestUIPanel : public Component {
public:
    ui::Panel* CreateUI();

    void OnWake() override;
};

}  // namespace quindle
