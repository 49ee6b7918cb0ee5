/*
 * Keeps the money waiting at one hub as a total and shows it as a pile of bills. The total leads:
 * a payment raises and saves it at once, while the bills follow over a short time and stop at
 * _cntMax, so a pile can be worth more than it shows. When a sucker touches a pile that has bills,
 * Collect shares the whole total among some of them, which fly to the collector, and clears the
 * hub. InitMoney rebuilds the pile from the saved amount before any payment is added.
 */
#include "game/park/money/money_matrix.h"

#include "engine/physics/collider.h"
#include "foundation/base/list_extensions.h"
#include "foundation/base/msg_type.h"
#include "foundation/base/tags_and_layers.h"
#include "foundation/motion/tween_traverser.h"
#include "foundation/sound/sound_cache.h"
#include "foundation/sound/vibrate_util.h"
#include "game/businesses/guide/guide_manager.h"
#include "game/services/ads/ad_labor.h"
#include "game/services/analytics/game_operation_evt_collector.h"
#include "game/state/bus_park_global.h"
#include "game/state/bus_park_model.h"

namespace quindle {
namespace {

constexpr int kMaxBillsPerPayment = 50;
constexpr float kPaymentSeconds = 0.3f;
constexpr float kFlyInSeconds = 0.6f;
constexpr int kRefillBatch = 20;
constexpr float kRefillBatchSeconds = 0.02f, kMaxRefillSeconds = 2;
constexpr float kZoomSeconds = 0.5f;
constexpr int kLastTutorialLevel = 2;

// Whether the tutorial has yet to show the player how to collect.
bool WaitsForTutorial() {
    const GuideManager* guide = GuideManager::inst();
    // Without a guide, or from level 3 on, the answer is false and the pile shows from the start.
    return BusParkGlobal::gameLv() <= kLastTutorialLevel && guide && !guide->HasFinished(GUIDE_ID::PICK_MONEY);
}

}  // namespace

REGISTER_COMPONENT(MoneyMatrix);

MoneyMatrix* MoneyMatrix::GetMatrix(MoneyHubID hub) {
    const auto found = std::ranges::find(_lstAllMoneyMatrix, hub, &MoneyMatrix::_idHub);
    return found == _lstAllMoneyMatrix.end() ? nullptr : *found;
}

void MoneyMatrix::Describe(Fields& fields) {
    FIELDS(_idHub, _sizeRatio);
    VirtualMatrix::Describe(fields);
}

void MoneyMatrix::OnStart() {
    AddSole(_lstAllMoneyMatrix, this);
    InitMoney();
    // Hidden only after it has joined the list, so GetMatrix still finds it; PlayZoomEffect
    // switches it on again.
    if (_idHub == MoneyHubID::BUS_END && WaitsForTutorial()) object()->SetActive(false);
}

void MoneyMatrix::OnDestroy() {
    RemoveSole(_lstAllMoneyMatrix, this);
}

void MoneyMatrix::InitMoney() {
    if (std::exchange(_hasInitMoney, true)) return;
    _itemSize = STAND_MONEY_SIZE * Vec3(1, _sizeRatio, 1);
    Init();
    // Not saved again, as the amount has just come from the model.
    AddBatchMoney(BusParkModel::inst()->GetMoneyInHub(_idHub), false);
}

Vec3 MoneyMatrix::PosInMatrix(int i) {
    return VirtualMatrix::PosInMatrix(i) + kUp * (_itemSize.y / 2);
}

void MoneyMatrix::AddMoney(Vec3 from, const BigInt& value, bool playFly) {
    // A payment that comes before the start must add to the saved amount, not replace it.
    InitMoney();
    _totalMoneyValue += value;
    BusParkModel::inst()->SetMoneyInHub(_idHub, _totalMoneyValue);
    // Even a small payment brings a bill: 3 gives 1, 23 gives 4, and 1000 would give 200 but stops
    // at 50.
    const int bills = std::max(MoneyItem::BillsFor(value, kMaxBillsPerPayment), 1);
    const auto addBill = [=, this](int) { playFly ? OneMoneyFlyIn(from, kFlyInSeconds) : AppendMoneyItem(); };
    TweenTraverser::To(1, bills, kPaymentSeconds, {this, addBill}, Ease::Linear);
}

void MoneyMatrix::AddBatchMoney(const BigInt& money, bool needSave) {
    _totalMoneyValue += money;
    // An amount under one bill joins the total but adds nothing to the pile.
    if (const int bills = MoneyItem::BillsFor(money, _cntMax); bills > 0) {
        // For example, 45 bills make 45 / 20 + 1 = 3 batches, which take 0.06 s.
        const float seconds = std::min((bills / kRefillBatch + 1) * kRefillBatchSeconds, kMaxRefillSeconds);
        TweenTraverser::To(1, bills, seconds, {this, [this](int) { AppendMoneyItem(); }}, Ease::Linear);
    }
    if (needSave) BusParkModel::inst()->SetMoneyInHub(_idHub, _totalMoneyValue);
}

MoneyItem* MoneyMatrix::NewBill() {
    MoneyItem* bill = MoneyItem::Borrow();
    bill->object()->SetParent(object(), false);
    bill->object()->SetLocalScale({1, _sizeRatio, 1});
    // Callers raise the count first. A bill beyond the limit stays out of the list, because it
    // returns to the pool when it lands.
    if (_cntCurMoneItem <= _cntMax) _lstMoneys.push_back(bill);
    return bill;
}

void MoneyMatrix::AppendMoneyItem() {
    if (++_cntCurMoneItem <= _cntMax) NewBill()->object()->SetLocalPosition(PosInMatrix(_cntCurMoneItem - 1));
}

void MoneyMatrix::OneMoneyFlyIn(Vec3 from, float duration) {
    const bool hasRoom = ++_cntCurMoneItem <= _cntMax;
    MoneyItem* bill = NewBill();
    bill->object()->SetPosition(from);
    bill->DoLocalJump2(PosInMatrix(_cntCurMoneItem - 1), !hasRoom, duration);
}

void MoneyMatrix::OnTriggerEnter(Collider& other) {
    if (!_lstMoneys.empty() && other.object()->HasTag(ZenkTags::Sucker)) Collect(other.object());
}

// Needs a bill on the pile, which OnTriggerEnter checks: with none, the total would be cleared and
// nothing credited.
void MoneyMatrix::Collect(SceneObject* collector) {
    std::vector<MoneyItem*> bills = std::exchange(_lstMoneys, {});
    // Shuffled so that the bills that fly come from all over the pile. Recycling the surplus loses
    // no money, since the amount is shared out only afterwards.
    Shuffle(bills);
    for (; bills.size() > MAX_CNT_SUCKED_SHOW; bills.pop_back()) bills.back()->OnCycleSelf();
    const BigInt amount = std::exchange(_totalMoneyValue, 0);
    _cntCurMoneItem = 0;
    // Comes before ClearMoneyInHub, so the model expects the amount before the hub is emptied.
    MoneyItem::BatchBeSucked(bills, amount, collector, false);

    const int hub = static_cast<int>(_idHub);
    GameOperationEvtCollector::CollectPickMoney(hub, amount);
    BusParkModel::inst()->ClearMoneyInHub(_idHub);
    MsgType::MONEY_SUCKED(hub);
    VibrateUtil::Play();
    SoundCache::PlayMoneyExplode();
    AdLabor::ShowKeyPointItst();
}

void MoneyMatrix::PlayZoomEffect() {
    // An earlier zoom still running would go on driving the scale.
    _tween.Kill();
    object()->SetActive(true);
    object()->SetLocalScale(0);
    _tween = Tweens::Scale(object(), 1, kZoomSeconds).SetEase(Ease::OutBack);
}

}  // namespace quindle
