/*
 * Bills fly in two ways. A throw or a jump onto a pile is a tween for show and credits nothing. A
 * bill sent to a collector first bursts outwards on a tween, then homes in on its target, moved by
 * Tick4Sucker, and lands in OnSuckEnd. The static list holds the bills of this second kind. Unless
 * the flight is only animation, the model is told to expect the bill's share at the start and
 * receives it on landing, so the two calls must stay paired.
 */
#include "game/park/money/money_item.h"

#include "foundation/base/list_extensions.h"
#include "foundation/base/vector_extensions.h"
#include "foundation/pools/object_pooler.h"
#include "foundation/sound/sound_cache.h"
#include "foundation/sound/vibrate_util.h"
#include "game/state/bus_park_model.h"

namespace quindle {
namespace {

constexpr float kMinBurstReach = 1, kMaxBurstReach = 3;
constexpr float kMinBurstSeconds = 0.33f, kMaxBurstSeconds = 1;
// A bill that belongs to no pile or stack.
constexpr float kLooseScale = 0.6f;
constexpr float kArrivalScale = 0.4f;
constexpr float kThrowHeight = 2, kThrowSeconds = 0.33f;
constexpr float kPileJumpHeight = 4;
constexpr float kMoneyInGap = 0.03f, kMoneyOutGap = 0.06f;

}  // namespace

REGISTER_COMPONENT(MoneyItem);

MoneyItem* MoneyItem::Borrow(Vec3 position, Quat rotation) {
    SceneObject* bill = ObjectPooler::inst()->PopFromPool(ObjectPoolerTags::MONEY, position, rotation);
    if (!bill) throw std::logic_error("the scene has no pool of bills");
    // The last flight may have left the bill shrunk, or a pile may have rescaled it.
    bill->SetLocalScale(kLooseScale);
    return bill->Get<MoneyItem>();
}

int MoneyItem::BillsFor(const BigInt& amount, int limit) {
    // With MONEY_VALUE at 5, an amount of 23 makes 4 bills and an amount of 4 makes none.
    return std::clamp((amount / MONEY_VALUE).ToInt(), 0, limit);
}

void MoneyItem::BatchBeSucked(const std::vector<MoneyItem*>& bills, const BigInt& totalValue, SceneObject* target,
                              bool onlyAnimation) {
    // With no bills there is nothing to divide by, and nothing is credited.
    if (bills.empty()) return;
    const BigInt share = totalValue / bills.size();
    for (size_t i = 1; i < bills.size(); ++i) bills[i]->BeSucked(target, share, onlyAnimation);
    // The division leaves a rest: 23 over 4 bills gives a share of 5, so three bills carry 15 and
    // the first takes 8.
    bills.front()->BeSucked(target, totalValue - share * (bills.size() - 1), onlyAnimation);
}

void MoneyItem::Tick4Sucker() {
    // A copy, because a bill that lands leaves the list.
    for (MoneyItem* bill : std::vector(_lstMoneySucking)) {
        if (bill && bill->_timePassed != kNotHoming) bill->Update4Sucker();
    }
}

void MoneyItem::LandAll() {
    // The list is emptied up front, so the removal in OnCycleSelf cannot disturb the loop. Bills
    // still bursting land as well.
    for (MoneyItem* bill : std::exchange(_lstMoneySucking, {})) {
        if (bill) bill->OnSuckEnd();
    }
}

void MoneyItem::BeSucked(SceneObject* target, const BigInt& value, bool onlyAnimation) {
    _tfSucker = target;
    _moneyValue = value;
    _onlyAnimation = onlyAnimation;
    // Tick4Sucker skips the bill while it holds this value, so the burst tween alone moves it.
    _timePassed = kNotHoming;
    AddSole(_lstMoneySucking, this);
    if (!onlyAnimation) BusParkModel::inst()->ExpectMoney(value);

    const Vec3 outwards =
        Normalized(Flat(Position() - target->Position())) * Random::Range(kMinBurstReach, kMaxBurstReach);
    const Vec3 upwards = kUp * Random::Range(kMinBurstReach, kMaxBurstReach);
    const float seconds = Random::Range(kMinBurstSeconds, kMaxBurstSeconds);
    CleanTweens();
    _tlMove =
        Tweens::Move(object(), Position() + outwards + upwards, seconds).OnComplete({this, &MoneyItem::OnFly2Sucker});
    _tlRot = Tweens::Rotate(object(), Random::Rotation(), seconds);
}

void MoneyItem::OnFly2Sucker() {
    CleanTweens();
    _timePassed = 0;
}

void MoneyItem::Update4Sucker() {
    _timePassed += Time::Delta();
    // A target that is gone ends the flight early, yet the value is still credited.
    if (_timePassed >= TIME_TO_SUCKER || !_tfSucker) return OnSuckEnd();
    const float pull = _timePassed / TIME_TO_SUCKER;
    // Each step starts from the current place, so the bill speeds up and follows a moving target:
    // at 0.25 s the pull is 0.5, and that frame covers half of the remaining way.
    object()->SetPosition(Lerp(Position(), _tfSucker->Position(), pull));
    object()->SetLocalScale(Lerp(object()->LocalScale(), Vec3(kArrivalScale), pull));
}

void MoneyItem::OnSuckEnd() {
    // Taken first: crediting grows the player's stack, which may borrow this very bill.
    const BigInt value = std::exchange(_moneyValue, 0);
    const bool credits = !_onlyAnimation;
    _tfSucker = nullptr;
    _timePassed = kNotHoming;
    OnCycleSelf();
    if (credits) BusParkModel::inst()->ReceiveExpectedMoney(value);
    VibrateUtil::Play();
    SoundCache::PlayOneShotIntv(SoundCache::moneyIn, 1, kMoneyInGap);
}

void MoneyItem::Paying(const SceneObject* from, Vec3 to) {
    object()->SetPose(from->Position(), from->Rotation());
    Paying(to);
}

void MoneyItem::Paying(Vec3 to) {
    CleanTweens();
    object()->SetLocalScale(kLooseScale);
    _sqJump = Tweens::Jump(object(), to, kThrowHeight, 1, kThrowSeconds)
                  .SetEase(Ease::InQuad)
                  .OnComplete({this, &MoneyItem::OnCycleSelf});
    _tlRot = Tweens::LocalRotate(object(), Random::Rotation(), kThrowSeconds);
    SoundCache::PlayOneShotIntv(SoundCache::moneyOut, 1, kMoneyOutGap);
}

void MoneyItem::DoLocalJump2(Vec3 to, bool recycleOnEnd, float duration) {
    CleanTweens();
    _sqJump = Tweens::LocalJump(object(), to, kPileJumpHeight, 1, duration).SetEase(Ease::InSine);
    // Without recycling the bill stays where it lands, in the keeping of its pile.
    if (recycleOnEnd) _sqJump.OnComplete({this, &MoneyItem::OnCycleSelf});
}

void MoneyItem::CleanTweens() {
    _tlMove.Kill();
    _tlRot.Kill();
    _sqJump.Kill();
}

void MoneyItem::OnCycleSelf() {
    // Bills taken straight off a pile come here too, without having been in the list.
    RemoveSole(_lstMoneySucking, this);
    CleanTweens();
    ObjectPooler::inst()->PutBack2Pool(ObjectPoolerTags::MONEY, object());
}

}  // namespace quindle
