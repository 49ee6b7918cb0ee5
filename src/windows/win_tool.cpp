/*
 * Thin calls into WindowManager: a package's table becomes registrations, and the shortcuts open
 * or close windows by fixed ids.
 */
#include "windows/win_tool.h"

namespace quindle {

void WinTool::InitWindowPackage(void (*bindAll)(), std::string_view packageName, std::span<const Window> windowList) {
    // The binder runs once here, before any registration, and also goes along with each window.
    bindAll();
    for (const Window& window : windowList) {
        WindowManager::Register(
            {window.windowId, std::string(packageName), window.skinType, window.windowType, window.multiOpen, bindAll});
    }
}

void WinTool::FlashTip(std::string_view htmlText) {
    // WindowArg stores the view as a std::string, so the text outlives the caller's buffer.
    WindowManager::Open(WindowId::FLASH_TIP, {htmlText});
}

void WinTool::ShowConfirm(std::string_view ubbContent, std::string_view title) {
    WindowManager::Open(WindowId::CONFIRM, {ubbContent, title});
}

void WinTool::Blink(Action onBlink) {
    WindowManager::Open(WindowId::WIN_SWEEP, {std::move(onBlink)});
}

void WinTool::BlockTouch(bool block) {
    if (block) {
        WindowManager::Open(WindowId::TOUCH_BLOCK);
    } else {
        WindowManager::Close(WindowId::TOUCH_BLOCK);
    }
}

}  // namespace quindle
