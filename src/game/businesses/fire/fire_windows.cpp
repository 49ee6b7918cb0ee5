/*
 * Lets the player choose how to fight the fire, then runs the fight and pays for it. FireAskWindow
 * closes itself and opens FireFightWindow, telling it whether a video has paid for the helicopter.
 * The fight window enters the scene in its constructor and leaves it in Dispose, and its progress
 * bar follows the scene's ratio. FIRE_FIGHT_FINISHED fixes the reward, which is then paid in full
 * for a video or gems, or in a smaller share for neither.
 */
#include "game/businesses/fire/fire_windows.h"

#include "foundation/base/msg_type.h"
#include "foundation/base/number_extensions.h"
#include "foundation/texts/game_text.h"
#include "game/businesses/fire/fire_scene.h"
#include "game/screens/effects/settle_effect.h"
#include "game/screens/offers/ad_buff_buttons.h"
#include "game/screens/offers/ad_buttons.h"
#include "game/state/ad_global_buffer.h"
#include "game/state/bus_park_model.h"

namespace quindle {
namespace {

// The hint stays until the player has had time to read it and has begun to win.
constexpr int kGestureCheckSeconds = 2, kLeastGestureSeconds = 10;
constexpr float kGestureLearntAtRatio = 0.9f;
constexpr float kRewardPageDelay = 1;
constexpr int kFreeShareDivisor = 10;
// The page of "ctrlType" that offers both the video and the gems.
constexpr int kBothWaysToPay = 1;

}  // namespace

REGISTER_WINDOW(FireAskWindow);
REGISTER_WINDOW(FireFightWindow, bool);

FireAskWindow::FireAskWindow() {
    UseFullScreen();
    modalAlpha = 0;
}

void FireAskWindow::InitView() {
    skin()->btnGetStaff->lblNum->SetText(GameText::TIPS_1());
    const int burning = FireSceneProbe::CurFireRidesId();
    // The last ride is static and outlives the window, so opening it again for the same ride sends
    // no second report.
    if (std::exchange(_lastAskedRidesId, burning) != burning) FireSceneProbe::Report(FireMark::Asked);
}

void FireAskWindow::InitControl() {
    skin()->btnDIY->onClick.Add(this, [this] { Fight(false); });
    skin()->btnGetStaff->OnVideoRwd.Add(this, [this](bool) { Fight(true); });
}

void FireAskWindow::Fight(bool fromAd) {
    Close();
    WindowManager::Open(WindowId::FIRE_FIGHT, {fromAd});
}

FireFightWindow::FireFightWindow(bool fromAd) : _fromAd(fromAd) {
    _inst = this;
    UseFullScreenCover();
    LockJoystick();
    FireSceneProbe::EnterScene();
    ReportOpen();
}

void FireFightWindow::Dispose() {
    // If a newer window has taken over `_inst`, disposing of the older one must not end the scene
    // under it.
    if (_inst == this) {
        _inst = nullptr;
        FireSceneProbe::ExitScene();
    }
    GameWindow::Dispose();
}

void FireFightWindow::InitView() {
    skin()->btnMoreBalloon->lblNum->SetText(GameText::TIPS_1());
    skin()->btnUseGem->txtCnt->SetText(std::to_string(BusParkModel::AD_TO_GEM));
    skin()->ctrlType->SetPage(kBothWaysToPay);
    // A helicopter that was left to it may have done the job already: don't sell another.
    if (FireSceneProbe::curProbe() && FireSceneProbe::FireRatio() == 0) ShowPage(Page::Helicopter);
}

void FireFightWindow::InitControl() {
    CloseOnClick(skin()->btnExit);
    skin()->btnMoreBalloon->OnVideoRwd.Add(this, [this](bool) { CallHelicopter(); });
    skin()->btnWatchAd->OnVideoRwd.Add(this, [this](bool) { CloseAndPay(_reward); });
    skin()->btnUseGem->onClick.Add(this, &FireFightWindow::OnUseGemClick);
    skin()->btnNoThanks->onClick.Add(this, &FireFightWindow::OnNoThanksClick);
    MsgType::FIRE_FIGHT_FINISHED.Add(this, &FireFightWindow::OnFireOut);
    // The check repeats until CheckGesture removes itself.
    ui::Timers::inst()->Add(kGestureCheckSeconds, 0, {this, &FireFightWindow::CheckGesture});

    if (_fromAd) CallHelicopter();
    _openTime = Time::Real();
    FireSceneProbe::Report(FireMark::Fighting);
}

void FireFightWindow::OnUpdate() {
    GameWindow::OnUpdate();
    // A ratio of 0.25 fills three quarters. A flame can grow slightly past its maximum within a
    // frame, so the ratio may exceed 1 and the fill is held at 0.
    if (skin()) skin()->comProgress->imgRadio->SetFillAmount(std::max(1 - FireSceneProbe::FireRatio(), 0.f));
}

void FireFightWindow::CheckGesture() {
    _gestureSeconds += kGestureCheckSeconds;
    // The seconds grow in steps of 2 and exactly 10 still waits, so the hint goes after 12 seconds
    // at the earliest, and only while the ratio is below 0.9.
    if (FireSceneProbe::FireRatio() >= kGestureLearntAtRatio || _gestureSeconds <= kLeastGestureSeconds) return;
    skin()->comGuide->SetVisible(false);
    ui::Timers::inst()->Remove({this, &FireFightWindow::CheckGesture});
}

void FireFightWindow::CallHelicopter() {
    ShowPage(Page::Helicopter);
    // Kept for OnFireOut, which then reports 0 seconds in place of the time fought.
    _hasCalledHelicopter = true;
    FireSceneProbe::CallHelicopter();
}

void FireFightWindow::OnFireOut() {
    UIZenkSettleEffect::PlayOver({skin()->gpPosA, skin()->gpPosB});
    // Fetched once and kept, so the sum on the label is the one the buttons pay from.
    _reward = AdMoneyBtn::FetchCurMoneyCnt();
    skin()->lblRwd->SetTitle(FormatToKMB(_reward));
    // A finger that is still spraying must not leave the reward behind, or pay for a helicopter now.
    skin()->btnExit->SetTouchable(false);
    skin()->btnMoreBalloon->SetTouchable(false);
    const auto showReward = [this] { ShowPage(Page::Reward); };
    After(kRewardPageDelay, {this, showReward});
    FireSceneProbe::Report(FireMark::Out, _hasCalledHelicopter ? 0 : static_cast<float>(Time::Real() - _openTime));
}

void FireFightWindow::OnUseGemClick() {
    // When the gems can't be paid, the window stays open and the reward can still be taken another
    // way.
    if (PayGemsOrOpenShop(BusParkModel::AD_TO_GEM, 0, skin()->btnWatchAd->adSceneName(),
                          IapPurchaseFromUI::AdVehicleWindow))
        CloseAndPay(_reward);
}

void FireFightWindow::OnNoThanksClick() {
    // A reward of 1000 puts 100 into the ticket calculation, and its result is what gets paid.
    CloseAndPay(AdGlobalBuffer::inst()->CalculateProfit4Ticket(_reward / kFreeShareDivisor));
}

void FireFightWindow::CloseAndPay(const BigInt& money) {
    Close();
    AdMoneyBtn::PayToAvatar(money);
}

}  // namespace quindle
