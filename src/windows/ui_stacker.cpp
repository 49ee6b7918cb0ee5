/*
 * The stacking order is read afresh from the stage on each call, and windows are picked out by the
 * interface they implement. From it come who is covered, who is resized, and the name of the top
 * of the interface.
 */
#include "windows/ui_stacker.h"

#include <ranges>

#include "toolkit/stage.h"

namespace quindle {
namespace {

// The stage's children that are a T, topmost first.
template <class T>
std::vector<T*> FromTheTop() {
    // Gathered before any window is called, so a callback that changes the stage's children does
    // not disturb the walk over them.
    std::vector<T*> found;
    for (ui::Node* child : ui::Stage::inst()->children() | std::views::reverse) {
        if (auto* match = dynamic_cast<T*>(child)) found.push_back(match);
    }
    return found;
}

}  // namespace

void OcclusionFullWinExtend::OnInit() {
    WindowExtend::OnInit();
    ValidateSize();
}

void OcclusionFullWinExtend::ValidateSize() {
    if (!_ignoreAdapt) SetSize(ui::Stage::inst()->size() - Vec2(0, FixBottomHeight));
}

void OcclusionFullWinExtend::Close() {
    // Must precede the update, which then passes over this window and shows the next one below.
    _isClosing = true;
    UIStacker::OcclusionFullWinUpdate(false);
    WindowExtend::Close(false);
}

void UIStacker::OcclusionFullWinUpdate(bool hiddenAll) {
    bool show = !hiddenAll;
    for (IOcclusionFullWin* window : FromTheTop<IOcclusionFullWin>()) {
        // The exchange hands true to the first window reached and false to those after it. With
        // hiddenAll each one gets false, closing ones included.
        if (hiddenAll || !window->IsOnClosing()) window->OnOcclusUpdate(std::exchange(show, false));
    }
}

void UIStacker::AdaptWinValidateSize() {
    for (IAdaptFullWin* window : FromTheTop<IAdaptFullWin>()) window->ValidateSize();
}

void UIStacker::UpdateUIState(std::string state) {
    _curState = std::move(state);
    Log::Info("_curState: {}", _curState);
    UpdateActiveState();
}

void UIStacker::UpdateActiveState() {
    const std::vector<ui::Window*> windows = FromTheTop<ui::Window>();
    const auto top = std::ranges::find_if(windows, &ui::Window::visible);
    const WindowExtend* window = top == windows.end() ? nullptr : (*top)->As<WindowExtend>();
    const std::string name = window ? "WIN_" + ToString(window->windowId()) : "STATE_" + _curState;
    // The new name is stored before the listener runs, so a nested update compares against it.
    if (std::exchange(_curActiveState, name) != name) OnActiveChange(name);
}

}  // namespace quindle
