/*
 * Takes a window from its first showing through loading to its removal. `_loading` and
 * `_initialised` let the sources load and OnInit run once, however often the window is shown.
 */
#include "toolkit/window.h"

#include "toolkit/stage.h"

namespace quindle::ui {

void Window::Dispose() {
    if (std::exchange(_disposing, true)) return;
    for (const auto& source : _sources) {
        if (!source->loaded) source->Cancel();
    }
    Panel::Dispose();
}

void Window::Show() {
    Stage::inst()->AddChild(this);
}

void Window::Hide() {
    if (isShowing()) DoHideAnimation();
}

void Window::BringToFront() {
    if (isShowing()) parent()->SetChildIndex(this, parent()->childCount());
}

void Window::SetContentPane(Panel* content) {
    if (_contentPane) _contentPane->Dispose();
    _contentPane = content;
    if (!content) return;
    SetSize(content->size());
    AddChild(content);
    content->FillParent();
}

void Window::OnAddedToStage() {
    if (_initialised) return DoShowAnimation();
    if (std::exchange(_loading, true)) return;
    for (const auto& source : _sources) {
        if (!source->loaded) source->Load({this, &Window::InitOnceLoaded});
    }
    // Needed for a window whose sources are all loaded already, or that has none, as no callback
    // would come.
    InitOnceLoaded();
}

void Window::InitOnceLoaded() {
    if (_initialised || isDisposed()) return;
    if (!std::ranges::all_of(_sources, [](const auto& source) { return source->loaded; })) return;
    _initialised = true;
    OnInit();
    // A window hidden while it loaded is left alone here; OnAddedToStage animates it when it
    // returns.
    if (isShowing()) DoShowAnimation();
}

// OnHide usually disposes the window, so it must not run when disposal is what takes the window off the stage.
void Window::OnRemovedFromStage() {
    if (!_disposing) OnHide();
}

}  // namespace quindle::ui
