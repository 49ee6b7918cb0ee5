/*
 * Shows the gem balance and launches the icons that fly to it. GemFlyIn sets a delay shared by all
 * gem counters and starts the flight; the credit that follows raises GEM_CHANGE, and CountUp then
 * waits out that delay before the number moves. ShowModelValue ends the count and clears the delay
 * for the next change.
 */
#include "game/screens/counters/gem_com.h"

#include "engine/core/random.h"
#include "foundation/base/msg_type.h"
#include "foundation/base/number_extensions.h"
#include "foundation/motion/tween_traverser.h"
#include "game/services/shop/iap_center.h"
#include "game/state/bus_park_global.h"
#include "game/state/bus_park_model.h"
#include "windows/window_manager.h"

namespace quindle {
namespace {

constexpr float kCountSeconds = 0.33f;
constexpr float kLandingSeconds = 1;
constexpr float kLaunchSeconds = 0.5f;
constexpr float kScatter = 100;

// Listed amounts have their own number of icons, so 60 gems send 15. Others send one per gem up to
// 20: 12 gems send 12, and 250 send 20.
int FlightsFor(int gems) {
    static const std::map<int, int> _dictCnt2ParticleCnt{{10, 5},  {20, 8},   {30, 10}, {60, 15},
                                                         {90, 20}, {200, 25}, {500, 30}};
    constexpr int kMostForOtherAmounts = 20;
    const auto pack = _dictCnt2ParticleCnt.find(gems);
    return pack != _dictCnt2ParticleCnt.end() ? pack->second : std::min(gems, kMostForOtherAmounts);
}

}  // namespace

REGISTER_WIDGET(UIGemCom);
AT_STARTUP(IAPCenter::onGemFlyIn.Add(&UIGemCom::GemFlyIn));

void UIGemCom::OnConstruct() {
    SetVisible(false);
    _lstGemCom.Add(this);
    MsgType::GEM_CHANGE.Add(this, [this](int) { CountUp(); });
    onClick.Add(this, [] { WindowManager::Open(WindowId::IAP, {IapPurchaseFromUI::MainAddGemBtn}); });
    ShowModelValue();
    posLastGemBuy = StageCenter();
}

// Only now has the layout said whether this is the shop's own counter.
void UIGemCom::OnPlaced() {
    // The counter is clickable only outside the shop and once the level has passed the threshold;
    // the level equal to it is not enough.
    const bool leadsToShop = ctrlInShop->page() != 1 && BusParkGlobal::gameLv() > IAPCenter::SHOW_SHOP_ICON_MAPLEVEL;
    ctrlStyle->SetPage(leadsToShop);
    SetTouchable(leadsToShop);
}

void UIGemCom::CountUp() {
    // The exchange stores the new target and shows the old one, from which the tween starts. A
    // count still under way therefore jumps to its end first: going to 40 when 50 arrives, it
    // continues from 40.
    Show(std::exchange(_curGem, BusParkModel::inst()->gem()));
    _twGem.Kill();
    _twGem = Tweens::Integer(this, _twValue, _curGem, kCountSeconds, [this](int gems) { Show(gems); });
    _twGem.SetEase(Ease::Linear).SetDelay(_delay2PlayValueChange).OnComplete({this, &UIGemCom::ShowModelValue});
}

void UIGemCom::ShowModelValue() {
    _curGem = BusParkModel::inst()->gem();
    Show(_curGem);
    _delay2PlayValueChange = 0;
}

void UIGemCom::Show(int gems) {
    _twValue = gems;
    SetText(FormatToKMB(gems));
}

void UIGemCom::GemFlyIn(int cntGem) {
    if (cntGem <= 0) return;
    _delay2PlayValueChange = kLandingSeconds;
    const Vec2 to = posGlobal2FlyIn();
    // Reading the start also resets it, so a position set for one purchase serves a single flight.
    const Vec2 from = std::exchange(posLastGemBuy, StageCenter());
    const auto launch = [from, to](int) { UIGemItem::FlyMoney2(from + Random::InDisc() * kScatter, to); };
    TweenTraverser::To(1, FlightsFor(cntGem), kLaunchSeconds, {nullptr, launch});
}

}  // namespace quindle
