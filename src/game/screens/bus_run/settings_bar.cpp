/*
 * Handles three switches that share one pattern: stop the touch, flip a setting, then set the
 * controller page to match. The sound and vibration settings live in SoundTool and are read back
 * after each flip, while the bar's only state is its controller page.
 */
#include "game/screens/bus_run/settings_bar.h"

#include "foundation/base/msg_type.h"
#include "foundation/sound/sound_tool.h"
#include "foundation/sound/vibrate_util.h"
#include "game/services/analytics/analystics_util.h"

namespace quindle {

REGISTER_WIDGET(UISettingBarCom);
REGISTER_WIDGET(UIMuteBtn);
REGISTER_WIDGET(UIVibrateBtn);

void UISettingBarCom::OnConstruct() {
    btnSetting->onTouchBegin.Add(this, &UISettingBarCom::Fold);
}

void UISettingBarCom::Fold(ui::TouchEvent& touch) {
    touch.StopPropagation();
    // Page 0 is the folded bar. The bool doubles as the new page, so opening selects page 1 and
    // folding selects page 0.
    const bool opens = ctrlState->page() == 0;
    ctrlState->SetPage(opens);
    MsgType::SETTING_BAR_UNZIP(opens);
}

void UIMuteBtn::OnConstruct() {
    ctrlState->SetPage(SoundTool::inst()->musicMute());
    onTouchBegin.Add(this, &UIMuteBtn::Switch);
}

void UIMuteBtn::Switch(ui::TouchEvent& touch) {
    touch.StopPropagation();
    SoundTool::inst()->SwitchMute();
    const bool muted = SoundTool::inst()->musicMute();
    ctrlState->SetPage(muted);
    AnalysticsUtil::CollectEventNoParam(muted ? "SOUND_OFF" : "SOUND_ON");
}

void UIVibrateBtn::OnConstruct() {
    Refresh();
    onTouchBegin.Add(this, &UIVibrateBtn::Switch);
}

void UIVibrateBtn::Switch(ui::TouchEvent& touch) {
    touch.StopPropagation();
    SoundTool::inst()->SwitchVibrateMute();
    Refresh();
    // Refresh has to come first, so that VibrateUtil::mute already holds the new setting here.
    VibrateUtil::PlayVibrateSwitch();
}

void UIVibrateBtn::Refresh() {
    VibrateUtil::mute = SoundTool::inst()->vibrateMute();
    ctrlState->SetPage(VibrateUtil::mute);
}

}  // namespace quindle
