#include "foundation/sound/vibrate_util.h"

#include "engine/core/static_state.h"
#include "engine/platform/device.h"
#include "engine/scene/component.h"

namespace quindle {
namespace {

// The requests of this frame, and whether a failed impact has been logged.
int callsThisFrame = 0;
bool failureLogged = false;

RESET_STATIC(Values, [] {
    VibrateUtil::mute = false;
    callsThisFrame = 0;
    failureLogged = false;
});

}  // namespace

class VibrateSmoother : public Component {
public:
    void OnAfterMovement() override { VibrateUtil::SmoothingPlay(); }
};

REGISTER_COMPONENT(VibrateSmoother);

void VibrateUtil::Play() {
    if (!mute) ++callsThisFrame;
}

void VibrateUtil::PlayVibrateSwitch() {
    callsThisFrame += 2;
}

void VibrateUtil::PlayFail() {
    Guarded("A vibration", [] { Device::Vibrate(Haptic::Failure); });
}

void VibrateUtil::SmoothingPlay() {
    if (mute) return;
    const int count = std::exchange(callsThisFrame, 0);
    if (count == 0) return;
    try {
        Device::Vibrate(count > 1 ? Haptic::MediumImpact : Haptic::LightImpact);
    } catch (const std::exception& failure) {
        if (!std::exchange(failureLogged, true)) {
            Log::Error("VibrateUtil SmoothingPlay error. vibrateCnt={0} : {1}\n", count, failure.what());
        }
    }
}

}  // namespace quindle
