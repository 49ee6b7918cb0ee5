/*
 * Keeps stacks of bills in line with amounts that BusParkModel holds. A change message leads to a
 * recount, which borrows bills or gives them back until their number fits the amount and the
 * present limit. The player's stack and the street artist's share this recount and differ in the
 * balance they read and the message they follow. The artist's can also send its bills flying and
 * clear his balance. The bag listens to the player's money as well, and trades places with a stack
 * through ShowUp.
 */
#include "game/park/money/money_stacks.h"

#include "foundation/base/msg_type.h"
#include "foundation/base/transform_extensions.h"
#include "foundation/sound/sound_cache.h"
#include "game/park/money/money_item.h"
#include "game/state/bus_park_model.h"

namespace quindle {

REGISTER_COMPONENT(MoneyStacker);
REGISTER_COMPONENT(PlayerMoneyStacker);
REGISTER_COMPONENT(RobotMoneyStacker);
REGISTER_COMPONENT(PlayerMoneyBag);

void MoneyStacker::Describe(Fields& fields) {
    FIELDS(_maxCnt, _billScale);
    VirtualStacker::Describe(fields);
}

void MoneyStacker::ValidateMoney2Stack() {
    // Runs at every recount, so an override of Init has to bear being called again.
    Init();
    // Adding one less than a bill's value rounds up: a rest too small for a whole bill still gets
    // one, while an amount of 0 gets none.
    const int wanted =
        MoneyItem::BillsFor(_curMoney() + (MoneyItem::MONEY_VALUE - 1), _showCnt < 0 ? _maxCnt : _showCnt);
    while (count() < wanted) {
        MoneyItem* bill = MoneyItem::Borrow(tlAlignTarget()->Position(), tlAlignTarget()->Rotation());
        // Its child, so that the bills hide with whoever carries them.
        bill->object()->SetParent(object());
        // Set after the parent, since a local scale is relative to it.
        bill->object()->SetLocalScale(_billScale);
        Add(bill);
    }
    while (count() > wanted) PopBill()->OnCycleSelf();
}

// Hiding lowers the limit to 0 and gives the bills back, so money that changes meanwhile adds
// none. Showing recounts from the current amount.
void MoneyStacker::SetVisible(bool visible) {
    _showCnt = visible ? _maxCnt : 0;
    ValidateMoney2Stack();
}

// Leaves the amount and the limit alone, so the next recount fills the stack again.
void MoneyStacker::ClearMoneyItems() {
    while (MoneyItem* bill = PopBill()) bill->OnCycleSelf();
}

SceneObject* MoneyStacker::FetchTopMoney() const {
    return _lstItems.empty() ? object() : dynamic_cast<MoneyItem&>(*_lstItems.back()).object();
}

MoneyItem* MoneyStacker::PopBill() {
    return dynamic_cast<MoneyItem*>(Pop());
}

void PlayerMoneyStacker::Init() {
    // Keeps the recounts from subscribing a second time.
    if (_hasInit) return;
    MoneyStacker::Init();
    MsgType::MONEY_CHANGE.Add(this, &PlayerMoneyStacker::OnMoneyChange);
}

BigInt PlayerMoneyStacker::_curMoney() const {
    return BusParkModel::inst()->money();
}

void RobotMoneyStacker::OnStart() {
    MoneyStacker::OnStart();
    // Shows the tips already held, before any change is announced.
    ValidateMoney2Stack();
    MsgType::ROBOT_MONEY_CHANGE.Add(this, [this](int) { ValidateMoney2Stack(); });
}

BigInt RobotMoneyStacker::_curMoney() const {
    return BusParkModel::inst()->moneyInRobot();
}

void RobotMoneyStacker::Suck2Player(SceneObject* target) {
    std::vector<MoneyItem*> bills;
    while (MoneyItem* bill = PopBill()) {
        bill->object()->SetParent(nullptr);
        // Bills come off from the top, so inserting at the front restores their order: 3, 2, 1
        // popped becomes 1, 2, 3.
        bills.insert(bills.begin(), bill);
    }
    if (bills.empty()) return;
    // The amount goes along with the bills and must be read before the balance is cleared below,
    // or it would be 0.
    MoneyItem::BatchBeSucked(bills, _curMoney(), target, false);
    BusParkModel::inst()->ClearMoneyInRobot();
    SoundCache::PlayMoneyExplode();
}

void PlayerMoneyBag::Describe(Fields& fields) {
    FIELDS(_stack, _tfFollow2, _objEmpty, _objFull, _showOnStart);
    SingletonMonoBase::Describe(fields);
}

void PlayerMoneyBag::Validate() const {
    Require(_stack && _tfFollow2 && _objEmpty && _objFull, "it needs the stack, a point to follow and both looks");
}

// Subscribes here because a bag that is hidden at once never starts.
void PlayerMoneyBag::OnWake() {
    SingletonMonoBase::OnWake();
    MsgType::MONEY_CHANGE.Add(this, [this](const BigInt&) { RefreshLook(); });
}

// The avatar may have mounted its saved vehicle before this starts.
void PlayerMoneyBag::OnStart() {
    if (!_hasChosen) ShowUp(_showOnStart);
}

void PlayerMoneyBag::OnAfterMovement() {
    // Done after movement, so that the bag takes the pose its target has reached in this frame.
    SyncGlobalPosAndFacing(object(), _tfFollow2);
}

void PlayerMoneyBag::ShowUp(bool value) {
    _hasChosen = true;
    _stack->SetVisible(!value);
    object()->SetActive(value);
    RefreshLook();
}

void PlayerMoneyBag::RefreshLook() {
    const bool isFull = BusParkModel::inst()->money() > 0;
    _objFull->SetActive(isFull);
    _objEmpty->SetActive(!isFull);
}

}  // namespace quindle
