/*
 * Offers the gems when BusParkModel says they are due and otherwise counts down to the next time.
 * The proxy handles the ad side of the button, and OnRwdClose grants the gems.
 */
#include "game/screens/shop/free_gem_com.h"

#include "foundation/base/msg_type.h"
#include "foundation/texts/game_text.h"
#include "foundation/time/time_formatter.h"
#include "foundation/time/time_utils.h"
#include "game/screens/counters/gem_com.h"
#include "game/screens/shop/iap_items.h"
#include "game/services/ads/ad_scene_name.h"
#include "game/state/bus_park_model.h"

namespace quindle {

REGISTER_WIDGET(UIFreeGemCom);

void UIFreeGemCom::OnConstruct() {
    _proxy = BtnAdProxy::Create<BtnAdBanGemProxy>(AdSceneName::SCN_VIDEO_DAILY_GEM, *this, BusParkModel::AD_TO_GEM);
    lblCnt->SetText(std::to_string(GemPackIAPItm::GEM4FREE));
    UpdateState();
    OnNoAdUpdate();
    OnVideoRwd.Add(this, &UIFreeGemCom::OnRwdClose);
    MsgType::NO_AD_UPDATE.Add(this, &UIFreeGemCom::OnNoAdUpdate);
}

void UIFreeGemCom::Dispose() {
    // The proxy exists only once OnConstruct has run.
    if (_proxy) _proxy->Dispose();
    Button::Dispose();
}

void UIFreeGemCom::OnUpdate() {
    UpdateState();
    const BusParkModel* model = BusParkModel::inst();
    // The state is refreshed on every update, but the text at most once a second: written at 12.4,
    // it is next written from 13.4 on.
    if (model->hasFreeGem() || Time::Real() < _lastTime4Tick) return;
    _lastTime4Tick = Time::Real() + 1;
    lblCD->SetText(TimeFormatter::FormatSecondTrimBegin(model->utc4FreeGem() - TimeUtils::UtcSecond(),
                                                        GameText::_("{d}d{h}h{m}m{s}s")));
}

void UIFreeGemCom::UpdateState() {
    const bool due = BusParkModel::inst()->hasFreeGem();
    ctrlType->SetPage(due ? 0 : 1);
    // No touch gets through while the gems are not due, so no video can be started from here for
    // nothing.
    SetTouchable(due);
}

void UIFreeGemCom::OnRwdClose(bool isRwd) {
    if (!isRwd) return;
    // The starting point is set before the flight begins.
    UIGemCom::posLastGemBuy = globalCenter();
    UIGemCom::GemFlyIn(GemPackIAPItm::GEM4FREE);
    BusParkModel::inst()->AddFreeGem(GemPackIAPItm::GEM4FREE);
    UpdateState();
}

void UIFreeGemCom::OnNoAdUpdate() {
    SetVisible(BusParkModel::inst()->showGemOnAdBtn());
}

}  // namespace quindle
