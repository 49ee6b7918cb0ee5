// The park's bus stop. When the avatar has stood on it for a second, the next bus run begins.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace quindle {

class SoundSource;
class ZenkWorldUIProbe;

class BusSchedule : public Component {
public:
    static constexpr float TIME_DELAY = 1;

    static bool isPlayerIn() { return _isPlayerIn; }

    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnWake() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnTimeTick(float secondsLeft);
    void OnSetoff();
    void CallOff();
    void ClearDelay();
    void UpdateUI();

    static inline bool _isPlayerIn = false;

    Ref<ZenkWorldUIProbe> _uiProbe;
    Ref<SoundSource> _engineAudio;
    Ref<SceneObject> _objPlayer;
    float _delay2Setoff = TIME_DELAY;
    Tween _tlCountDown;
};

}  // namespace quindle
