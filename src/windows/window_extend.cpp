/*
 * Carries a window from its first show to its end: the content is built and laid out, then shown
 * and hidden by tweens, with a timer that finishes each animation. Close goes to WindowManager by
 * uuid; once the window is hidden, OnHide calls FinishClose, which tells the listeners and
 * disposes the window unless it is only to be hidden. Both animations share _isHiding, so that a
 * late show timer does not give touches back to a window on its way out. Attach must come before
 * OnInit, which reads the registration.
 */
#include "windows/window_extend.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "foundation/sound/sound_tool.h"
#include "toolkit/graphic.h"
#include "toolkit/node_tweens.h"
#include "toolkit/package.h"
#include "toolkit/stage.h"
#include "toolkit/timers.h"
#include "windows/ui_tool.h"

namespace quindle {
namespace {

// Loads a window's package before its first show.
class WindowResource : public ui::WindowSource {
public:
    explicit WindowResource(const std::string& packageName) { fileName = packageName; }

    void Load(Action callback) override {
        const auto done = [this, callback] {
            loaded = true;
            callback();
        };
        UITool::LoadUIPackage(fileName, {this, done}, true);
    }
};

std::string NewUuid() {
    // A stream of its own, so that opening a window does not change the course of the game.
    static RandomStream stream;
    return fmt::format("{:016x}{:016x}", stream.Next(), stream.Next());
}

// Where sliding content is when it is off the screen. Both kinds of fade number their four sides alike.
template <class FadeType>
std::optional<Vec2> OffStagePosition(FadeType type) {
    const Vec2 stage = ui::Stage::inst()->size();
    // UpIn and UpOut are both 2, and so on to RightIn and RightOut at 5. A value inserted into one
    // enumeration alone would send content to the wrong side. None, the scales and AlphaOut have
    // no position.
    switch (static_cast<FadeInType>(type)) {
        case FadeInType::UpIn:
            return Vec2(0, -stage.y);
        case FadeInType::DownIn:
            return Vec2(0, stage.y);
        case FadeInType::LeftIn:
            return Vec2(-stage.x, 0);
        case FadeInType::RightIn:
            return Vec2(stage.x, 0);
        default:
            return std::nullopt;
    }
}

constexpr float kStandInSeconds = 0.46f;
constexpr float kStandOutSeconds = 0.36f;
constexpr float kStandScaleSeconds = 0.33f;
constexpr float kStandAlphaSeconds = 0.17f;
// A little longer than the scale, so that the hook finds the content gone.
constexpr float kStandFadeOutHook = 0.4f;

Tween Slide(ui::Node* node, Vec2 from, Vec2 to, float duration) {
    // Set at once, so that the content is not seen at its old place before the tween's first step.
    node->SetOffset(from);
    // Unclamped, so that a Back ease can overshoot: from -1000 to 0, a t of 1.1 gives 100.
    return Tweens::Value(node, 0, 1, duration, [=](float t) { node->SetOffset(LerpUnclamped(from, to, t)); });
}

}  // namespace

WindowExtend::WindowExtend() : _uuid(NewUuid()) {
    risesWhenTouched = false;
}

void WindowExtend::Attach(const WindowInfo& info) {
    // Only the pointer is kept, so the registration must outlive the window.
    _windowInfo = &info;
    name = ToString(info.windowId);
    AddSource(std::make_unique<WindowResource>(info.packageName));
}

void WindowExtend::Dispose() {
    // Listeners go before the base is torn down, so nothing raised on the way reaches them.
    // FinishClose has run onClosed by the time it disposes.
    onOpened.Clear();
    onClosed.Clear();
    Window::Dispose();
}

bool WindowExtend::isTopWindow() const {
    return ui::Stage::inst()->topWindow() == this;
}

void WindowExtend::Close(bool onlyHide) {
    // The uuid names this very window; a window id may stand for several when multiOpen is set.
    WindowManager::Close(_uuid, onlyHide);
}

void WindowExtend::ReShow(const WindowArgs&) {
    // OnHide disposed the old layer, so a window that comes back needs a new one before it shows.
    BuildModalLayer();
    Show();
}

void WindowExtend::OnInit() {
    Window::OnInit();
    if (ui::Panel* content = ui::Package::CreateObject(_windowInfo->packageName, _windowInfo->skinType)) {
        SetContentPane(content);
    }
    FitToStage();
    BuildModalLayer();
    if (ui::Node* btnClose = frame() ? frame()->GetChild("btnClose") : nullptr) {
        btnClose->onClick.Add(this, &WindowExtend::OnCloseBtnClick);
    }
}

void WindowExtend::FitToStage() {
    if (fitType == FitScreen::Center) {
        CenterInParent();
    } else if (fitType == FitScreen::FullScreen) {
        FillParent();
    } else {
        Log::Warning("@WindowExtend unhandle fitType {}",
                     fitType == FitScreen::None ? "None" : std::to_string(static_cast<int>(fitType)));
    }
}

void WindowExtend::BuildModalLayer() {
    if (!useModal || modalLayer) return;
    auto* layer = ui::New<ui::Shape>();
    modalLayer = layer;
    layer->name = "ModalLayer";
    layer->DrawRect(ui::Stage::inst()->size(), Color(0, 0, 0, modalAlpha));
    layer->FollowSize(ui::Stage::inst());
    AddChildAt(layer, 0);
    PlaceModalLayer();
    layer->onSizeChanged.Add(this, &WindowExtend::PlaceModalLayer);
}

void WindowExtend::PlaceModalLayer() {
    const Vec2 stage = ui::Stage::inst()->size();
    // A full-screen window may hear of the stage's new size after its layer does.
    modalLayer->SetPosition(fitType == FitScreen::FullScreen ? Vec2(0) : (size() - stage) / 2.0f);
}

void WindowExtend::DoShowAnimation() {
    // Reset before the listeners run, so that true afterwards means one of them has started a
    // close.
    _isHiding = false;
    onOpened();
    calleeWindowOpen();
    // A listener may have closed it again.
    if (_isHiding) return;
    ui::Panel* content = contentPane();
    if (!content) {
        // Its package failed to load. Left open, it would block the screen with no way to close it.
        Close(false);
        return;
    }
    if (playAudio) SoundTool::inst()->PlaySoundEffect(openAudio);
    if (fadeInType == FadeInType::None) {
        Window::DoShowAnimation();
        return;
    }

    // The window is opaque, and takes touches, after the shorter of the two durations.
    SetAlpha(0);
    StartFade(ui::TweenFade(this, 1, fadeOutDuration), Ease::OutQuart);
    content->SetTouchable(false);
    // With the default durations this comes at 0.3 s, while the content goes on moving until 0.5
    // s.
    ui::Timers::inst()->Add(fadeOutDuration, 1, {this, &WindowExtend::FadeInComplete});
    if (fadeInType == FadeInType::ScaleIn) {
        content->SetScale(0);
        StartFade(ui::TweenScale(content, Vec2(1), fadeInDuration), fadeInEase);
    } else if (const auto away = OffStagePosition(fadeInType)) {
        StartFade(Slide(content, *away, Vec2(0), fadeInDuration), fadeInEase);
    } else {
        Log::Warning("@WindowExtend->DoShowAnimation un handele FadeInType:{}", static_cast<int>(fadeInType));
    }
}

void WindowExtend::FadeInComplete() {
    // A hide begun during the fade leaves this timer running, so closing content must stay
    // untouchable here.
    contentPane()->SetTouchable(!_isHiding);
    OnShown();
}

void WindowExtend::OnShown() {
    Window::OnShown();
    // Added only now, so that a click on the layer during the fade in does not close the window.
    if (modalLayer) modalLayer->onClick.Add(this, &WindowExtend::OnModalLayerClick);
}

void WindowExtend::OnModalLayerClick() {
    if (closeWhenClickModal) Close(onlyHideWhenClose);
}

void WindowExtend::DoHideAnimation() {
    // Set before anything else, since DoShowAnimation and FadeInComplete read it to learn that a
    // close has begun.
    _isHiding = true;
    ui::Panel* content = contentPane();
    if (fadeOutType == FadeOutType::None || !content) {
        HideImmediately();
        return;
    }

    // Tweens of an unfinished show would otherwise pull the same alpha, scale and offset back
    // while these take them away.
    StopFades();
    StartFade(ui::TweenFade(this, 0, fadeOutDuration), Ease::InQuart);
    content->SetTouchable(false);
    ui::Timers::inst()->Add(fadeOutDuration, 1, {this, &WindowExtend::FadeOutComplete});
    if (fadeOutType == FadeOutType::ScaleOut) {
        StartFade(ui::TweenScale(content, Vec2(0), fadeOutDuration), fadeOutEase);
    } else if (fadeOutType == FadeOutType::AlphaOut) {
        StartFade(ui::TweenFade(content, 0, fadeOutDuration), fadeOutEase);
    } else if (const auto away = OffStagePosition(fadeOutType)) {
        // Starts from the present offset, so content caught halfway through its slide in does not
        // jump.
        StartFade(Slide(content, content->offset(), *away, fadeOutDuration), fadeOutEase);
    } else {
        Log::Warning("@WindowExtend->DoHideAnimation un handele fadeOutType:{}", static_cast<int>(fadeOutType));
    }
}

void WindowExtend::FadeOutComplete() {
    // Undo the fade, or a window that is only hidden would come back invisible.
    StopFades();
    // The content is reset whatever the fade type was, so this also serves HideNow when no
    // animation was running.
    SetAlpha(1);
    if (ui::Panel* content = contentPane()) {
        content->SetAlpha(1);
        content->SetScale(1);
        content->SetOffset(Vec2(0));
        content->SetTouchable(true);
    }
    HideImmediately();
}

void WindowExtend::HideNow() {
    _isHiding = true;
    // Both timers go first, or they would still fire after the window has left the stage, the
    // second one hiding it again.
    ui::Timers::inst()->Remove({this, &WindowExtend::FadeInComplete});
    ui::Timers::inst()->Remove({this, &WindowExtend::FadeOutComplete});
    FadeOutComplete();
}

void WindowExtend::UseStandScaleFadeAnm() {
    fadeInType = FadeInType::ScaleIn;
    fadeInEase = Ease::OutBack;
    fadeOutType = FadeOutType::ScaleOut;
    fadeOutEase = Ease::InBack;
    fadeInDuration = kStandInSeconds;
    fadeOutDuration = kStandOutSeconds;
}

void WindowExtend::StandScaleFadeIn() {
    ui::Panel* content = contentPane();
    if (!content) return;
    // Grows from the present scale, so content already at 1 shows only the fade. These tweens are
    // not in _fades, and StopFades does not reach them.
    ui::TweenScale(content, Vec2(1), kStandScaleSeconds).SetEase(Ease::OutBack);
    content->SetAlpha(0);
    ui::TweenFade(content, 1, kStandAlphaSeconds).SetEase(Ease::Linear);
}

void WindowExtend::StandScaleFadeOut() {
    if (ui::Panel* content = contentPane()) ui::TweenScale(content, Vec2(0), kStandScaleSeconds).SetEase(Ease::InBack);
    // Added even without content, so the hook does not depend on it. With content it comes 0.07 s
    // after the scale has ended.
    ui::Timers::inst()->Add(kStandFadeOutHook, 1, {this, &WindowExtend::OnStandFadeOut});
}

void WindowExtend::OnHide() {
    Window::OnHide();
    if (playAudio) SoundTool::inst()->PlaySoundEffect(closeAudio);
    if (modalLayer) modalLayer->Dispose();
    ui::Timers::inst()->Remove({this, &WindowExtend::OnStandFadeOut});
    // Comes last, because it may dispose the window.
    FinishClose();
}

void WindowExtend::FinishClose() {
    if (onlyHideWhenClose && _windowInfo->multiOpen) {
        Log::Error("@WindowExtend multi open window must be dispose when close!");
        // Cleared so that the window is disposed below despite its setting.
        onlyHideWhenClose = false;
    }
    // Must run before Dispose, which clears this list.
    onClosed();
    calleeWindowClose();
    if (!onlyHideWhenClose) Dispose();
}

void WindowExtend::OnUpdate() {
    Window::OnUpdate();
    // Without the check for the top window, one press would reach every open window that closes on
    // escape.
    if (closeWhenEscape && Input::escapePressed() && isTopWindow()) Close(onlyHideWhenClose);
}

void WindowExtend::StartFade(const Tween& fade, Ease ease) {
    _fades.push_back(fade.SetEase(ease).UseUnscaledTime(ignoreEngineTimeScale));
}

void WindowExtend::StopFades() {
    // The list is emptied before the first kill, so a call that came back here meanwhile would
    // find nothing to kill twice.
    for (const Tween& fade : std::exchange(_fades, {})) fade.Kill();
}

}  // namespace quindle
