/*
 * Keeps four labels equal to the values they show. Each widget subscribes to its change message
 * when built, then refreshes once itself, since no message announces the value already there. The
 * messages serve only as a signal: the value is read from its owner each time. Likes count up to
 * theirs, the others jump.
 */
#include "game/screens/counters/counters.h"

#include "foundation/base/msg_type.h"
#include "foundation/base/number_extensions.h"
#include "game/bus_run/flow/bus_game_manager.h"
#include "game/park/bus_park_manager.h"
#include "game/state/bus_park_model.h"
#include "game/state/tropical_island_model.h"

namespace quindle {
namespace {

constexpr float kLikeCountSeconds = 0.25f;

}  // namespace

REGISTER_WIDGET(UIDollarCom);
REGISTER_WIDGET(UIStarCom);
REGISTER_WIDGET(UITouristNumCom);
REGISTER_WIDGET(UILikeCom);

void UIDollarCom::OnConstruct() {
    // Joining the list lets posGlobal2FlyIn find this counter as a target for flying icons.
    lstDiamondCom.Add(this);
    MsgType::MONEY_CHANGE.Add(this, [this](const BigInt&) { Refresh(); });
    Refresh();
}

void UIDollarCom::Refresh() {
    _curCoin = BusParkModel::inst()->money();
    SetText(FormatToKMB(_curCoin));
}

void UIStarCom::OnConstruct() {
    _lstStarCom.Add(this);
    MsgType::STAR_CHANGE.Add(this, [this](int) { Refresh(); });
    Refresh();
}

void UIStarCom::Refresh() {
    _curStar = TropicalIslandModel::inst()->star();
    SetText(std::to_string(_curStar));
}

void UITouristNumCom::OnConstruct() {
    MsgType::TOURIST_CNT_CHANGE.Add(this, &UITouristNumCom::Refresh);
    Refresh();
}

void UITouristNumCom::Refresh() {
    const BusParkManager* park = BusParkManager::inst();
    // With no park loaded the label reads 0.
    SetText(std::to_string(park ? park->cntTouristInPark() : 0));
}

void UILikeCom::OnConstruct() {
    _inst = this;
    MsgType::LIKE_CHANGE.Add(this, [this](int) { CountUp(); });
    CountUp();
}

void UILikeCom::CountUp() {
    _count = BusGameManager::inst() ? BusGameManager::inst()->cntLike : 0;
    _tlLike.Kill();
    // The count starts from the number on screen, not from the last target. If it shows 3 on the
    // way to 5 when the sixth like arrives, it runs from 3 to 6.
    _tlLike = Tweens::Integer(this, _tweenValue, _count, kLikeCountSeconds, [this](int value) {
        _tweenValue = value;
        SetText(std::to_string(value));
    });
    _tlLike.SetEase(Ease::Linear);
}

}  // namespace quindle
