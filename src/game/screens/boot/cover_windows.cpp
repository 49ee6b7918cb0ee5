// The two full-screen windows that are nothing but their layouts.
#include "game/screens/common/game_window.h"

namespace quindle {

// Holds the banner's slot, below every other window, for the whole run.
class FullBannerRootWindow : public GameWindowBase {
public:
    FullBannerRootWindow() { UseFullScreen(); }
};

// Swallows touches while an asset pack loads.
class FullLoadingWindow : public GameWindowBase {
public:
    FullLoadingWindow() {
        UseFullScreenCover();
        LockJoystick();
    }
};

REGISTER_WINDOW(FullBannerRootWindow);
REGISTER_WINDOW(FullLoadingWindow);

}  // namespace quindle
