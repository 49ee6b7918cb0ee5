// A panel that is shown on the stage as a whole. The first time it gets there it loads its sources and runs OnInit;
// each time it then runs DoShowAnimation. Leaving the stage runs OnHide.
#pragma once

#include "toolkit/panel.h"

namespace quindle::ui {

// Something that a window needs before it can be built.
class WindowSource : public Object {
public:
    // Sets `loaded` and calls back, at once or later.
    virtual void Load(Action callback) = 0;
    virtual void Cancel() {}

    std::string fileName;
    bool loaded = false;
};

class Window : public Panel {
public:
    void Dispose() override;

    void Show();
    // Runs the hide animation, which ends in HideImmediately.
    void Hide();
    void HideImmediately() { RemoveFromParent(); }
    bool isShowing() const { return parent() != nullptr; }
    void BringToFront();

    Panel* contentPane() const { return _contentPane; }
    // The window takes the content's size, and from then on the content follows the window's.
    void SetContentPane(Panel* content);
    // The content's child named "frame".
    Panel* frame() const { return _contentPane ? _contentPane->GetChild<Panel>("frame") : nullptr; }
    void AddSource(std::unique_ptr<WindowSource> source) { _sources.push_back(std::move(source)); }

    bool risesWhenTouched = true;

protected:
    virtual void OnInit() {}
    virtual void DoShowAnimation() { OnShown(); }
    virtual void OnShown() {}
    virtual void DoHideAnimation() { HideImmediately(); }
    virtual void OnHide() {}

    void OnAddedToStage() override;
    void OnRemovedFromStage() override;

private:
    void InitOnceLoaded();

    std::vector<std::unique_ptr<WindowSource>> _sources;
    Ref<Panel> _contentPane;
    bool _loading = false;
    bool _initialised = false;
    bool _disposing = false;
};

}  // namespace quindle::ui
