/*
 * Gathers vibration requests in one counter, which a component empties after movement into a
 * single impact; the failure pattern goes to the device directly.
 */
#include "foundation/sound/vibrate_util.h"

#include "engine/platform/device.h"
#include "engine/scene/component.h"

namespace quindle {

class VibrateSmoother : public Component {
public:
    void OnAfterMovement() override { VibrateUtil::SmoothingPlay(); }
};

REGISTER_COMPONENT(VibrateSmoother);

void VibrateUtil::Play() {
    if (!mute) ++_cntCallCurrentFrame;
}

void VibrateUtil::PlayVibrateSwitch() {
    // Two is enough by itself to reach MediumImpact.
    _cntCallCurrentFrame += 2;
}

void VibrateUtil::PlayFail() {
    Guarded("A vibration", [] { Device::Vibrate(Haptic::Failure); });
}

void VibrateUtil::SmoothingPlay() {
    // Leaves before the count is taken, so a switch request made while muted waits for the first
    // unmuted frame.
    if (mute) return;
    // Zeroed before the device call, so a throw does not repeat the request.
    const int count = std::exchange(_cntCallCurrentFrame, 0);
    if (count == 0) return;
    try {
        Device::Vibrate(count > 1 ? Haptic::MediumImpact : Haptic::LightImpact);
    } catch (const std::exception& failure) {
        if (!std::exchange(_errLogged, true)) {
            Log::Error("VibrateUtil SmoothingPlay error. vibrateCnt={0} : {1}\n", count, failure.what());
        }
    }
}

}  // namespace quindle
