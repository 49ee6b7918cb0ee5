/*
 * Moves money or stars from the balance into a pad in small steps. Touching a pad starts a tween
 * over whole numbers; its progress becomes shares of the amount, and each share leaves the
 * balance, goes to the pad and lets the gun look for a drop. Completion pays the rest left by
 * rounding. Leaving the pad, a joystick lock by guide or UI, or being disabled ends it early, and
 * what has been paid stays paid. The pad must stay set until the currency is saved, because it
 * tells which one to save.
 */
#include "game/park/money/park_cfo.h"

#include "engine/physics/collider.h"
#include "foundation/base/tags_and_layers.h"
#include "foundation/pools/object_pooler.h"
#include "game/park/avatar/park_player.h"
#include "game/park/money/money_item.h"
#include "game/state/balance_tables.h"
#include "game/state/bus_park_model.h"
#include "game/state/tropical_island_model.h"

namespace quindle {
namespace {

// A payment below this share of the pad's cost is made quickly.
constexpr int kQuickPayPercent = 40;
constexpr float kQuickPaySeconds = 0.33f;

}  // namespace

REGISTER_COMPONENT(MoneyGun);
REGISTER_COMPONENT(ParkCFO);

void MoneyGun::Init(SceneObject* target, int currencyType) {
    _tfTgt = target;
    _currencyType = currencyType;
    // The starting point for UpdateMoney. Without it, a change from money to stars would compare
    // two different balances.
    _cntCurrency = GetCurrencyCnt();
}

BigInt MoneyGun::GetCurrencyCnt() const {
    return _currencyType == kCurrencyMoney ? BusParkModel::inst()->money() : TropicalIslandModel::inst()->star();
}

void MoneyGun::UpdateMoney() {
    if (!_tfTgt) return;
    const BigInt before = std::exchange(_cntCurrency, GetCurrencyCnt());
    // One call throws at most one token, however much was spent, and none if a share was rounded
    // down to 0.
    if (_cntCurrency < before) PayMoneyItem();
}

void MoneyGun::PayMoneyItem() {
    const char* pool = _currencyType == kCurrencyMoney ? ObjectPoolerTags::MONEY : ObjectPoolerTags::STAR;
    // With no token to be had, the payment goes on without one.
    if (SceneObject* token = ObjectPooler::inst()->PopFromPool(pool))
        token->Get<IFlyItem>()->Paying(_tfBegin, _tfTgt->Position());
}

void ParkCFO::OnTriggerEnter(Collider& other) {
    if (other.object()->HasTag(ZenkTags::Investment)) Invest(other.object());
}

void ParkCFO::OnTriggerExit(Collider& other) {
    // Leaving some other pad does not stop the payment into this one.
    if (other.object() == _objInvest2) EndPayment();
}

void ParkCFO::OnAfterMovement() {
    const ParkPlayer* player = ParkPlayer::inst();
    if (player &&
        (player->IsJoystickLocked(BreakJoyStickType::GUIDE) || player->IsJoystickLocked(BreakJoyStickType::UI)))
        EndPayment();
}

void ParkCFO::Invest(SceneObject* pad) {
    // Ends a tween still running for an earlier pad, so that two never pay at once.
    StopInvest();
    _investment = pad->Get<IInvestment>();
    if (!_investment) return;
    _objInvest2 = pad;
    _moneyGun->Init(_investment->tf2(), _investment->currencyType());
    // Neither more than the player has nor more than the pad still needs.
    _amount = std::min(_moneyGun->GetCurrencyCnt(), _investment->gap());
    if (_amount <= 0) return;

    // No more steps than units: 40 is paid in 40 steps of 1, while 2500 takes 1000 steps.
    _precision = std::min(_amount.ToInt(), PRECISION);
    _costRatio = 0;
    _costed = 0;
    // Multiplied out to stay in whole numbers. For a cost of 1000, a payment of 399 is quick and
    // one of 400 is not.
    const bool isSmall = _amount * 100 < _investment->total() * kQuickPayPercent;
    _tlPay = Tweens::Integer(this, 0, _precision, isSmall ? kQuickPaySeconds : _maxPayDuration,
                             [this](int ratio) { ChangeCostRatio(ratio); })
                 .SetEase(Ease::Linear)
                 .OnComplete({this, &ParkCFO::OnInvestComplete});
}

void ParkCFO::ChangeCostRatio(int ratio) {
    // The tween reports how far it is, not how far it moved. Going from 10 to 13 is 3 steps; of
    // 2500 in 1000 steps that is 7.5, paid as 7.
    const int steps = ratio - std::exchange(_costRatio, ratio);
    ChangeCost(_amount * steps / _precision);
}

void ParkCFO::ChangeCost(const BigInt& wanted) {
    if (!_investment) return;
    // Something else may have spent from the balance since the payment began.
    const BigInt paid = std::min(wanted, _moneyGun->GetCurrencyCnt());
    _costed += paid;
    // Must come before UpdateMoney, which throws a token only if it finds the balance lower.
    ConsumeCurrency(paid);
    _investment->BeInvested(paid);
    _moneyGun->UpdateMoney();
}

void ParkCFO::ConsumeCurrency(const BigInt& amount) {
    if (paysStars()) {
        TropicalIslandModel::inst()->HFT(-amount.ToInt());
    } else {
        BusParkModel::inst()->HFT(-amount);
    }
}

void ParkCFO::OnInvestComplete() {
    // Each step was rounded down.
    if (_amount > _costed) ChangeCost(_amount - _costed);
    EndPayment();
}

void ParkCFO::EndPayment() {
    // Saved before StopInvest forgets the pad. Without a pad there is nothing to save.
    if (_investment) SaveCurrency();
    StopInvest();
}

void ParkCFO::SaveCurrency() {
    if (paysStars()) {
        TropicalIslandModel::inst()->SaveStar();
    } else {
        BusParkModel::inst()->SaveMoney();
    }
}

void ParkCFO::StopInvest() {
    _tlPay.Kill();
    _investment = nullptr;
    _objInvest2 = nullptr;
    if (_moneyGun) _moneyGun->End();
}

bool ParkCFO::paysStars() const {
    // Callers must have made sure that there is a pad.
    return _investment->currencyType() != kCurrencyMoney;
}

}  // namespace quindle
