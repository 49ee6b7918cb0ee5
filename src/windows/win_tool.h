// Shortcuts for the windows that any code may need, and the registration of one package's windows.
#pragma once

#include <span>

#include "windows/window_manager.h"

namespace quindle {

class WinTool {
public:
    struct Window {
        WindowId windowId;
        const char* skinType;
        const char* windowType;
        bool multiOpen = false;
    };

    // Runs the package's binder and registers its windows; the app's window table calls it.
    static void InitWindowPackage(void (*bindAll)(), std::string_view packageName, std::span<const Window> windowList);

    // Shows a toast. One that comes while another is showing is dropped.
    static void FlashTip(std::string_view htmlText);

    // The game registers no windows for these three, so opening them only warns.
    static void ShowConfirm(std::string_view ubbContent, std::string_view title);
    static void Blink(Action onBlink);
    static void BlockTouch(bool block);
    // The game has no yes-or-no window: nothing shows, and neither action runs.
    static void ShowAsk(std::string_view /*ubbContent*/, const Action& /*onConfirm*/, const Action& /*onCancel*/) {}
};

}  // namespace quindle
