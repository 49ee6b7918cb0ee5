/*
 * Lets one button sell its reward for gems or for a video. Init ties the proxy to the button's
 * clicks and to the messages about videos and gems; a click then goes by the page on show, and
 * either payment ends in the holder's OnVideoRwd.
 */
#include "game/screens/offers/btn_ad_proxy.h"

#include "foundation/base/msg_type.h"
#include "game/services/ads/ad_labor.h"
#include "game/services/ads/ad_trader.h"
#include "game/state/bus_park_model.h"
#include "windows/window_manager.h"

namespace quindle {

AdBtnPage VideoPageOf(const std::string& adSceneName) {
    return ADTrader::inst()->IsAvaiable(adSceneName) ? AdBtnPage::VideoReady : AdBtnPage::VideoLoading;
}

bool PayGemsOrOpenShop(int gemCnt, int subject, const std::string& adSceneName, IapPurchaseFromUI from) {
    constexpr int kInsteadOfVideo = 1;
    if (BusParkModel::inst()->TryUseGem(gemCnt, kInsteadOfVideo, subject, adSceneName)) return true;
    // The false that follows tells the caller to grant nothing, even if the player then buys gems
    // in the shop.
    WindowManager::Open(WindowId::IAP, {from});
    return false;
}

void BtnAdProxy::Init(std::string adSceneName, IAdBtn& holder, int gemCnt) {
    _adSceneName = std::move(adSceneName);
    _holder = &holder;
    // The holder must also be a ui::Panel; otherwise this cast throws std::bad_cast.
    _button = &dynamic_cast<ui::Panel&>(holder);
    _ctrlState = _button->GetController("ctrlState");
    _gemCnt = gemCnt;

    _button->onClick.Add(this, &BtnAdProxy::OnHodlerClick);
    MsgType::AD_VIDEO_STATE_CHANGE.Add(this, &BtnAdProxy::OnVideoStateChange);
    MsgType::GEM_CHANGE.Add(this, &BtnAdProxy::OnGemChange);
    UpdateState();
    AdLabor::LoadVideo(_adSceneName);
}

void BtnAdProxy::CaptureTouchBegin() {
    // Left in place, it would run the handler a second time when the finger lifts.
    _button->onClick.Remove(this, &BtnAdProxy::OnHodlerClick);
    _button->onTouchBegin.Add(this, [this](ui::TouchEvent& touch) {
        touch.StopPropagation();
        OnHodlerClick();
    });
}

void BtnAdProxy::UpdateState() {
    // Having exactly the price is enough.
    ShowPage(BusParkModel::inst()->gem() >= _gemCnt ? AdBtnPage::PayGems : VideoPageOf(_adSceneName));
}

void BtnAdProxy::OnHodlerClick() {
    if (_ctrlState->page() == static_cast<int>(AdBtnPage::PayGems)) {
        OnGemClick();
    } else {
        OnAdClick();
    }
}

void BtnAdProxy::OnGemClick() {
    if (PayGemsOrOpenShop(_gemCnt, 0, _adSceneName, IapPurchaseFromUI::GetTouristBtn)) _holder->OnVideoRwd(true);
}

void BtnAdProxy::OnAdClick() {
    AdLabor::ShowVideo(_adSceneName, {this, &BtnAdProxy::OnVideoClose});
}

void BtnAdProxy::OnVideoClose(bool isRwd) {
    // Comes before the grant, since the holder may dispose of the button, and this proxy with it.
    UpdateState();
    if (isRwd) _holder->OnVideoRwd(true);
}

}  // namespace quindle
