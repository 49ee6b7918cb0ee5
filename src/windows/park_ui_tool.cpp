/*
 * Width tweens are remembered by node, so that a new rate can replace the one still running. The
 * zoom keeps no such record.
 */
#include "windows/park_ui_tool.h"

#include "toolkit/node_tweens.h"

namespace quindle {
namespace {

constexpr float kRateSeconds = 0.33f;
constexpr float kZoomSeconds = 0.7f;
constexpr float kZoomFrom = 0.3f;

std::map<const ui::Node*, Tween> widthTweens;

}  // namespace

void ParkUITool::SetRate(ui::Node* gObj, float rate, bool animation) {
    std::erase_if(widthTweens, [](const auto& entry) { return !entry.second.IsActive(); });
    // Left alive, the earlier tween would go on writing its own widths against the new target.
    if (const auto running = widthTweens.extract(gObj)) running.mapped().Kill();
    // Taken from the layout's width, not the present one, so repeated calls do not compound: 0.5
    // of 200 is 100 each time.
    const float target = Clamp01(rate) * gObj->initialWidth();
    if (!animation) {
        gObj->SetWidth(target);
        return;
    }
    const auto setWidth = [gObj](float width) { gObj->SetWidth(width); };
    widthTweens[gObj] = Tweens::Value(gObj, gObj->width(), target, kRateSeconds, setWidth).SetEase(Ease::Linear);
}

void ParkUITool::PlayZoomEffect(ui::Node* gObj) {
    gObj->SetVisible(true);
    gObj->SetScale(kZoomFrom);
    ui::TweenScale(gObj, Vec2(1), kZoomSeconds).SetEase(Ease::OutBack);
}

}  // namespace quindle
