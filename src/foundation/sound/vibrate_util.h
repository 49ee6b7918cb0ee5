// Vibration. Requests are counted during a frame and become at most one impact at its end.
#pragma once

namespace quindle {

class VibrateUtil {
public:
    // Set by the vibration button from the saved switch.
    static inline bool mute = false;

    static void Play();
    // The vibration button's own feedback; counted even while muted.
    static void PlayVibrateSwitch();
    // The crash pattern, at once and whatever `mute` says.
    static void PlayFail();
    // The end-of-frame step, run by the boot scene's VibrateSmoother.
    static void SmoothingPlay();

private:
    static inline bool _errLogged = false;
    static inline int _cntCallCurrentFrame = 0;
};

}  // namespace quindle
