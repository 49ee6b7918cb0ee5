/*
 * Gathers income into one running sum over a world position. AppendMoney adds to the sum and
 * schedules FadeOut, which clears it: 5 and then 3 during one showing read as +8.
 */
#include "game/screens/counters/income_num_hud.h"

#include "foundation/base/number_extensions.h"
#include "toolkit/timers.h"
#include "windows/unit_cvt_util.h"

namespace quindle {
namespace {

constexpr float kLingerSeconds = 1;

}  // namespace

REGISTER_WIDGET(UIIncomeNumHUD);

void UIIncomeNumHUD::AppendMoney(int amount) {
    // Income that arrives during the fade stops it and starts a new sum, as FadeOut has already
    // cleared the old one.
    if (tlFadeOut->playing()) tlFadeOut->Stop();
    _curMoney += amount;
    if (!std::exchange(_isActive, true)) tlFadeIn->Play();
    if (!tlFadeIn->playing()) tlIncreasing->Play();
    lblMoney->SetText("+" + FormatToKMB(_curMoney));
    ui::Timers::inst()->Add(kLingerSeconds, 1, {this, &UIIncomeNumHUD::FadeOut});
}

void UIIncomeNumHUD::FadeOut() {
    _isActive = false;
    _curMoney = 0;
    tlFadeOut->Play();
}

void UIIncomeNumHUD::SyncPos(Vec3 worldPos) {
    // Without a parent there is no space to convert into, so the position stays unchanged.
    if (!isDisposed() && parent()) SetPosition(parent()->GlobalToLocal(UnitCvtUtil::WorldPos2UIGlobal(worldPos)));
}

}  // namespace quindle
