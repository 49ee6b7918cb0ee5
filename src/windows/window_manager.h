// The one way in which screens are opened, closed and found: WindowManager::Open(WindowId::BUS_SELECT, {carIdx}).
// An id has one window at a time unless it is registered as multi-open. Misuse logs a warning and changes nothing.
#pragma once

#include "windows/window_args.h"
#include "windows/window_id.h"

namespace quindle {

class WindowExtend;

struct WindowInfo {
    WindowId windowId = WindowId::NONE;
    std::string packageName;
    // The package's item that is the window's content.
    std::string skinType;
    // The name of the class, as REGISTER_WINDOW made it known.
    std::string windowType;
    bool multiOpen = false;
    // The BindAll of the package's generated binder.
    void (*binderType)() = nullptr;
};

class WindowManager {
public:
    static void Register(WindowInfo info);
    // Null, with a warning, for an id that is not registered.
    static const WindowInfo* GetWindowInfo(WindowId windowId);
    // The first registration of that class, or null.
    static const WindowInfo* GetWindowInfo(std::string_view windowType);

    // `values` are the arguments of the window's constructor. `onOpened` runs as its show animation begins, which is
    // inside this call when its package is already loaded.
    static void Open(WindowId windowId, const WindowArgs& values = {}) { Open(windowId, nullptr, values); }
    static void Open(WindowId windowId, Action onOpened, const WindowArgs& values);
    // Plays the hide animation and then disposes the window, or keeps it hidden for the next Open.
    static void Close(WindowId windowId, bool onlyHideWhenClose = false);
    static void Close(const std::string& uuid, bool onlyHideWhenClose = false);
    // Takes the id's windows off the stage in this frame, with no hide animation, and disposes them: also one that is
    // on its way in, which then never opens, or on its way out. For a change of mode, whose first frame must not show
    // the old mode's screens.
    static void CloseNow(WindowId windowId);

    // A window that is closing, or is only hidden, still counts as opened.
    static bool IsOpened(WindowId windowId);
    static bool IsOpening(WindowId windowId);
    static bool IsClosing(WindowId windowId);
    static bool HasWindowInStage();

    // Null when there is none.
    static WindowExtend* GetWindow(WindowId windowId);
    static WindowExtend* GetWindow(std::string_view uuid);
    // The keys of the id's windows, oldest first, or those windows themselves.
    static std::vector<std::string> GetWindows(WindowId windowId);
    template <class T>
    static std::vector<T*> GetWindows(WindowId windowId) {
        std::vector<T*> windows;
        for (const std::string& uuid : GetWindows(windowId)) windows.push_back(dynamic_cast<T*>(GetWindow(uuid)));
        return windows;
    }
};

}  // namespace quindle
