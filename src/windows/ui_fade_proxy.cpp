/*
 * Scale and alpha run as two tweens side by side, and the caller is answered by the scale.
 */
#include "windows/ui_fade_proxy.h"

#include "toolkit/node_tweens.h"

namespace quindle {
namespace {

constexpr float kScaleSeconds = 0.33f;
constexpr float kAppearSeconds = 0.17f;
constexpr float kVanishSeconds = 0.2f;
constexpr float kVanishDelay = 0.13f;

}  // namespace

void UIFadeProxy::FadeIn(ui::Node* ui, Action calleeIn) {
    // Set at once, so that a node already on show also starts from nothing.
    ui->SetScale(0);
    const Tween scale = ui::TweenScale(ui, vecStand, kScaleSeconds).SetEase(Ease::OutBack);
    if (calleeIn) scale.OnComplete(std::move(calleeIn));
    ui->SetAlpha(0);
    ui::TweenFade(ui, 1, kAppearSeconds);
}

void UIFadeProxy::FadeOut(ui::Node* ui, Action calleeOut) {
    ui::TweenScale(ui, Vec2(0), kScaleSeconds).SetEase(Ease::InBack).OnComplete(std::move(calleeOut));
    ui->SetAlpha(1);
    // Delay and fade together last 0.33 seconds, so the node is fully clear just as the shrink
    // ends.
    ui::TweenFade(ui, 0, kVanishSeconds).SetDelay(kVanishDelay);
}

}  // namespace quindle
