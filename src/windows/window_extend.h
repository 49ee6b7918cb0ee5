// The base of every window: it loads its package, builds its content, lays it out over an optional dimming layer, fades
// in and out, and routes every close through WindowManager, which makes it and keeps it until its close has ended.
// A constructor only chooses the settings; the registration and the content come after it.
#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/tween/tween.h"
#include "toolkit/window.h"
#include "windows/window_manager.h"

namespace quindle {

enum class FitScreen { None, Center, FullScreen };
enum class FadeInType { None, ScaleIn, UpIn, DownIn, LeftIn, RightIn };
enum class FadeOutType { None, ScaleOut, UpOut, DownOut, LeftOut, RightOut, AlphaOut };

class WindowExtend : public ui::Window {
public:
    // Shared by all windows: one that writes them changes every later animation.
    static inline float fadeInDuration = 0.5f;
    static inline float fadeOutDuration = 0.3f;
    // Played by the windows that set playAudio.
    static inline AssetRef<SoundClip> openAudio;
    static inline AssetRef<SoundClip> closeAudio;
    // Run whenever any window is shown or hidden.
    static inline Action calleeWindowOpen;
    static inline Action calleeWindowClose;

    WindowExtend();
    void Dispose() override;

    virtual void Close() { Close(false); }
    void Close(bool onlyHide);
    // Shows a window that was only hidden; `values` are those of the new Open.
    virtual void ReShow(const WindowArgs& values);

    const std::string& uuid() const { return _uuid; }
    const WindowInfo& windowInfo() const { return *_windowInfo; }
    WindowId windowId() const { return _windowInfo->windowId; }
    bool isTopWindow() const;

    // For the manager: gives a new window its registration, and ends a close once the window is off the stage.
    void Attach(const WindowInfo& info);
    void FinishClose();
    // For the manager: leaves the stage at once, ending any show or hide animation as if it had run its course.
    void HideNow();

    // Raised as the show animation begins, and after the window has left the stage.
    Delegate<void()> onOpened;
    Delegate<void()> onClosed;
    bool onlyHideWhenClose = false;

protected:
    void OnInit() override;
    void DoShowAnimation() override;
    void OnShown() override;
    void DoHideAnimation() override;
    void OnHide() override;
    void OnUpdate() override;

    virtual void OnModalLayerClick();
    virtual void OnCloseBtnClick() { Close(); }
    // Runs 0.4 s after StandScaleFadeOut, unless the window leaves the stage first.
    virtual void OnStandFadeOut() {}

    // The bigger pop of the older screens: the window's own animations become a scale in and out, and the shared
    // durations 0.46 s and 0.36 s.
    void UseStandScaleFadeAnm();
    // A pop of the content that a window plays by itself, apart from its show and hide.
    void StandScaleFadeIn();
    void StandScaleFadeOut();

    // A black layer behind the content that stops all touches.
    bool useModal = false;
    float modalAlpha = 0.4f;
    bool closeWhenClickModal = false;
    bool closeWhenEscape = false;
    FitScreen fitType = FitScreen::Center;
    FadeInType fadeInType = FadeInType::None;
    Ease fadeInEase = Ease::OutBack;
    FadeOutType fadeOutType = FadeOutType::None;
    Ease fadeOutEase = Ease::InBack;
    bool ignoreEngineTimeScale = false;
    bool playAudio = false;

    Ref<ui::Node> modalLayer;

private:
    void FitToStage();
    void BuildModalLayer();
    void PlaceModalLayer();
    void FadeInComplete();
    void FadeOutComplete();
    void StartFade(const Tween& fade, Ease ease);
    void StopFades();

    std::string _uuid;
    const WindowInfo* _windowInfo = nullptr;
    std::vector<Tween> _fades;
    bool _isHiding = false;
};

}  // namespace quindle
