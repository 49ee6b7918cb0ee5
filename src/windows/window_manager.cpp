/*
 * Keeps the registered window kinds and the live windows, and tracks each single-window id as it
 * opens, stays open and closes. Open and Close start a change; the handlers that BeginOpening and
 * BeginClosing hang on the window's own events complete it, perhaps after the call has returned.
 * Those handlers therefore have to be in place before the window is told to show or hide. A window
 * that was closed by hiding stays in the list and in the opened set, which is how the next Open
 * finds it and shows it again.
 */
#include "windows/window_manager.h"

#include "foundation/base/list_extensions.h"
#include "windows/window_classes.h"
#include "windows/window_extend.h"

namespace quindle {
namespace {

// A deque, because windows point at their registrations.
std::deque<WindowInfo> _dicWindowInfo;
// Multi-open ids are never in these three.
std::set<WindowId> _lstOpeningWindow;
// An id enters as its window's onOpened is raised and leaves when that window is closed for good,
// so a closing id that had opened is in this set and the next one at once.
std::set<WindowId> _lstOpenedWindow;
std::set<WindowId> _lstClosingWindow;
// Oldest first.
std::vector<Ref<WindowExtend>> _dicInstancedWindow;

void Warn(std::string_view complaint, WindowId windowId) {
    Log::Warning("@WindowManager {} {}", complaint, ToString(windowId));
}

const WindowInfo* FindInfo(WindowId windowId) {
    const auto found = std::ranges::find(_dicWindowInfo, windowId, &WindowInfo::windowId);
    return found == _dicWindowInfo.end() ? nullptr : &*found;
}

template <class Test>
WindowExtend* FindWindow(Test matches) {
    for (WindowExtend* window : _dicInstancedWindow) {
        if (window && matches(*window)) return window;
    }
    return nullptr;
}

// Warns and gives true while the id's window is on its way in or out.
bool RefuseInTransit(std::string_view verb, WindowId windowId) {
    // Multi-open ids are in neither set, so for them this never refuses.
    const bool isOpening = WindowManager::IsOpening(windowId);
    if (!isOpening && !WindowManager::IsClosing(windowId)) return false;
    Warn(fmt::format("can't {} {} window", verb, isOpening ? "opening" : "closing"), windowId);
    return true;
}

void BeginOpening(WindowExtend* window, Action onOpened) {
    if (!window->windowInfo().multiOpen) _lstOpeningWindow.insert(window->windowId());
    window->onOpened.Add(window, [window, onOpened] {
        // Clearing the event makes the handler run once per opening; ReShow adds a new one.
        window->onOpened.Clear();
        // The erase finds nothing for a multi-open id, which keeps such ids out of the opened set
        // too.
        if (_lstOpeningWindow.erase(window->windowId()) > 0) _lstOpenedWindow.insert(window->windowId());
        onOpened();
    });
}

void BeginClosing(WindowExtend* window) {
    if (!window->windowInfo().multiOpen) _lstClosingWindow.insert(window->windowId());
    window->onClosed.Add(window, [window] {
        window->onClosed.Clear();
        _lstClosingWindow.erase(window->windowId());
        // The id has left the closing set by now, so it may be opened again, but the window stays
        // listed and counted as opened for ReShow to use.
        if (window->onlyHideWhenClose) return;
        _lstOpenedWindow.erase(window->windowId());
        RemoveSole(_dicInstancedWindow, window);
    });
}

// Serves an id that counts as opened: a window that was closed by hiding comes back with new
// arguments, while one still showing gets a warning and is left alone.
void ReShow(WindowId windowId, Action onOpened, const WindowArgs& values) {
    WindowExtend* window = WindowManager::GetWindow(windowId);
    if (!window || window->isShowing()) {
        Warn("window has added into stage", windowId);
        return;
    }
    // The id stays in the opened set meanwhile, so during a re-show both IsOpening and IsOpened
    // are true.
    BeginOpening(window, std::move(onOpened));
    window->ReShow(values);
}

}  // namespace

void WindowManager::Register(WindowInfo info) {
    // The first registration of an id wins; a later one is dropped with a warning.
    if (FindInfo(info.windowId)) {
        Warn("registered", info.windowId);
    } else {
        _dicWindowInfo.push_back(std::move(info));
    }
}

const WindowInfo* WindowManager::GetWindowInfo(WindowId windowId) {
    const WindowInfo* info = FindInfo(windowId);
    if (!info) Warn("unregister", windowId);
    return info;
}

const WindowInfo* WindowManager::GetWindowInfo(std::string_view windowType) {
    const auto found = std::ranges::find(_dicWindowInfo, windowType, &WindowInfo::windowType);
    return found == _dicWindowInfo.end() ? nullptr : &*found;
}

void WindowManager::Open(WindowId windowId, Action onOpened, const WindowArgs& values) {
    const WindowInfo* info = GetWindowInfo(windowId);
    if (!info || RefuseInTransit("open", windowId)) return;
    // This has to follow the transit check, because a closing window still counts as opened and
    // would otherwise go to ReShow.
    if (IsOpened(windowId)) {
        ReShow(windowId, std::move(onOpened), values);
        return;
    }
    WindowExtend* window = nullptr;
    // Nothing has been recorded yet when creation fails, so the id isn't left stuck as opening and
    // can be tried again.
    if (!Guarded("Opening " + ToString(windowId), [&] { window = WindowClasses::Create(info->windowType, values); })) {
        return;
    }
    // Attach comes first because BeginOpening reads the window's registration. Listing comes
    // before Show because onOpened can run inside Show, and its callback may look the window up.
    window->Attach(*info);
    _dicInstancedWindow.emplace_back(window);
    BeginOpening(window, std::move(onOpened));
    window->Show();
}

void WindowManager::Close(WindowId windowId, bool onlyHideWhenClose) {
    // GetWindows returns a copy of the keys, so a window that leaves the list while it closes
    // doesn't disturb this loop.
    for (const std::string& uuid : GetWindows(windowId)) Close(uuid, onlyHideWhenClose);
}

void WindowManager::Close(const std::string& uuid, bool onlyHideWhenClose) {
    WindowExtend* window = GetWindow(uuid);
    // For a single-window id this also stops a second Close from adding another onClosed handler.
    if (!window || RefuseInTransit("close", window->windowId())) return;
    BeginClosing(window);
    // The handler reads this flag when it runs, not when it is added, so it must be set before the
    // window can finish closing.
    window->onlyHideWhenClose = onlyHideWhenClose;
    if (window->isShowing()) {
        window->Hide();
    } else {
        // No hide step will come for a window that is hidden already.
        window->FinishClose();
    }
}

void WindowManager::CloseNow(WindowId windowId) {
    const std::vector<std::string> uuids = GetWindows(windowId);
    // Every one on its way in is let go before any is taken off, which may end a load: what was to run as it opened
    // never runs. A window that has opened has nothing left to run.
    _lstOpeningWindow.erase(windowId);
    for (const std::string& uuid : uuids) {
        if (WindowExtend* window = GetWindow(uuid)) window->onOpened.Clear();
    }
    for (const std::string& uuid : uuids) {
        // Looked up again by key, since closing an earlier window may have taken this one off the
        // list.
        WindowExtend* window = GetWindow(uuid);
        if (!window) continue;
        // An id already closing has its handler from the earlier Close.
        if (!IsClosing(windowId)) BeginClosing(window);
        // Overrides an earlier Close that meant to keep the window hidden, so the waiting handler
        // removes it after all.
        window->onlyHideWhenClose = false;
        if (window->isShowing()) {
            window->HideNow();
        } else {
            window->FinishClose();
        }
    }
}

bool WindowManager::IsOpened(WindowId windowId) {
    return _lstOpenedWindow.contains(windowId);
}

bool WindowManager::IsOpening(WindowId windowId) {
    return _lstOpeningWindow.contains(windowId);
}

bool WindowManager::IsClosing(WindowId windowId) {
    return _lstClosingWindow.contains(windowId);
}

bool WindowManager::HasWindowInStage() {
    return FindWindow([](const WindowExtend& window) { return window.onStage(); }) != nullptr;
}

WindowExtend* WindowManager::GetWindow(WindowId windowId) {
    // With several windows of a multi-open id, this gives the oldest.
    return FindWindow([windowId](const WindowExtend& window) { return window.windowId() == windowId; });
}

WindowExtend* WindowManager::GetWindow(std::string_view uuid) {
    return FindWindow([uuid](const WindowExtend& window) { return window.uuid() == uuid; });
}

std::vector<std::string> WindowManager::GetWindows(WindowId windowId) {
    std::vector<std::string> keys;
    for (const WindowExtend* window : _dicInstancedWindow) {
        if (window && window->windowId() == windowId) keys.push_back(window->uuid());
    }
    return keys;
}

}  // namespace quindle
