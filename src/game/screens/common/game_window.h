// The pattern that every screen of the game follows. The constructor picks variants; the three Init steps run in order
// once the skin is built. Handlers, timers and tweens bound to the window end with it, and the variants undo
// themselves, so most windows need no Dispose.
//
//   class SuitcaseWindow : public GameWindow<UI::Game::UISuitcaseFrame> {
//   public:
//       SuitcaseWindow() { UseModal(0.6f); UsePop(); CountAsTopWindow(); ReportOpen(); }
//   private:
//       void InitView() override { skin()->lblMoney->SetText(...); }
//       void InitControl() override { CloseOnClick(skin()->btnClose); }
//   };
//   REGISTER_WINDOW(SuitcaseWindow);
#pragma once

#include "toolkit/timers.h"
#include "windows/window_classes.h"
#include "windows/window_extend.h"

namespace quindle {

class GameWindowBase : public WindowExtend {
public:
    void Dispose() override;

protected:
    // The variants, for the constructor.
    void UsePop();
    void UseSlide();
    void UseAlphaOut();
    void UseModal(float alpha);
    void UseFullScreen() { fitType = FitScreen::FullScreen; }
    // Full screen, over an invisible layer that swallows touches.
    void UseFullScreenCover();
    // The park's avatar stands still until the window is disposed.
    void LockJoystick();
    // Automatic pop-ups stay back until the window is disposed.
    void CountAsTopWindow();
    // Reports the opening to the operation events.
    void ReportOpen(int param2 = 0) { _openReport = param2; }

    virtual void InitModel() {}
    virtual void InitView() {}
    virtual void InitControl() {}

    // Makes a click on the button call OnCloseBtnClick, and so Close.
    void CloseOnClick(ui::Node* button);
    // Calls back once, on unscaled time, unless the window is disposed first.
    void After(float seconds, Action callback) { ui::Timers::inst()->Add(seconds, 1, std::move(callback)); }

    void OnInit() override;

private:
    // The avatar has one lock for the whole interface, which must hold until the last of these windows has gone.
    static inline int _cntJoystickLocks = 0;

    bool _locksJoystick = false;
    bool _isTopWindow = false;
    std::optional<int> _openReport;
};

template <class Frame>
class GameWindow : public GameWindowBase {
protected:
    // Empty before the Init steps and after Dispose.
    Ref<Frame> skin() const { return dynamic_cast<Frame*>(contentPane()); }
};

}  // namespace quindle
