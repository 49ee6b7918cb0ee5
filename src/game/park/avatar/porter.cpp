/*
 * Moves piles of items onto a carrier's grid and from there to a target. Putting in and taking out
 * both go through OneByOne, which spreads the items over a short time, so the grid fills bit by
 * bit but gives up its items at once. UpdateSpeed drives the walking animation and the hand-over
 * trigger from the carrier's speed.
 */
#include "game/park/avatar/porter.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "foundation/base/list_extensions.h"
#include "foundation/base/transform_extensions.h"
#include "foundation/motion/tween_traverser.h"
#include "foundation/time/time_manager.h"

namespace quindle {
namespace {

constexpr float kJumpHeight = 3, kJumpSeconds = 0.5f;
// The time grows with the pile up to a cap: three items going in take 0.3 seconds, five or more
// 0.5. Coming out, two take 1 second and three or more 1.5.
constexpr float kPutInSecondsEach = 0.1f, kMaxPutInSeconds = 0.5f;
constexpr float kTakeOutSecondsEach = 0.5f, kMaxTakeOutSeconds = 1.5f;

// Calls back for each object that still lives, ever faster over that time.
void OneByOne(const Object* owner, std::vector<Ref<SceneObject>> items, float seconds,
              std::function<void(SceneObject*)> handle) {
    // Callers pass at least one item; an empty list would make this -1.
    const int last = static_cast<int>(items.size()) - 1;
    const auto handleAt = [items = std::move(items), handle = std::move(handle)](int index) {
        if (items[index]) handle(items[index]);
    };
    TweenTraverser::To(0, last, seconds, {owner, handleAt}, Ease::InQuad);
}

}  // namespace

REGISTER_COMPONENT(ItemMatrix);
REGISTER_COMPONENT(PorterBase);
REGISTER_COMPONENT(PlayerPorter);

bool ItemMatrix::Adopt(SceneObject* item) {
    Init();
    if (!AddSole(_lstItems, item)) return false;
    item->SetParent(object());
    item->SetLocalRotation(Quat());
    return true;
}

void ItemMatrix::PutItem(SceneObject* item) {
    // Adopt has already added the item, so its own place is the count less one: 0 for the first.
    if (Adopt(item)) item->SetLocalPosition(PosInMatrix(cntCurItem() - 1));
}

void ItemMatrix::PutItemJump(SceneObject* item, float jumpPow, int numJump, float duration) {
    if (Adopt(item)) Tweens::LocalJump(item, PosInMatrix(cntCurItem() - 1), jumpPow, numJump, duration);
}

SceneObject* ItemMatrix::PopItem() {
    // Entries whose object is gone are dropped first, so that the last one is a live item and null
    // means an empty pile.
    std::erase(_lstItems, nullptr);
    if (empty()) return nullptr;
    SceneObject* item = _lstItems.back();
    _lstItems.pop_back();
    // A jump still under way aims at a place of this grid.
    Tweens::KillAll(item);
    item->SetParent(nullptr);
    return item;
}

std::vector<SceneObject*> ItemMatrix::PopItems(int cnt) {
    std::vector<SceneObject*> items;
    // Asking for five from a pile of three gives three; a count of zero or less gives none.
    while (std::ssize(items) < cnt) {
        SceneObject* item = PopItem();
        if (!item) break;
        items.push_back(item);
    }
    return items;
}

std::vector<SceneObject*> ItemMatrix::PopAll() {
    std::vector<SceneObject*> items = PopItems(cntCurItem());
    std::ranges::reverse(items);
    return items;
}

void PorterBase::Describe(Fields& fields) {
    FIELDS(isPlayer, anmPorter, _maxItemCnt, _itemContainer, itemContSync, _delayTriggerCD, _trigger, _delayTrigger);
}

void PorterBase::Validate() const {
    Require(_itemContainer && _trigger, "it needs a container and a trigger");
}

void PorterBase::ItemPutIn(const std::vector<IPortableItem*>& items) {
    // _itemType keeps its old value when the pile runs out, so it is compared only while something
    // is carried. Only the first item is asked for its kind: a batch must be all of one kind.
    if (items.empty() || (!_itemContainer->empty() && items.front()->itemType() != _itemType)) return;
    _itemType = items.front()->itemType();
    std::vector<Ref<SceneObject>> objects;
    for (const IPortableItem* item : items) objects.emplace_back(item->gObj());
    OneByOne(this, objects, std::min(items.size() * kPutInSecondsEach, kMaxPutInSeconds),
             [this](SceneObject* item) { _itemContainer->PutItemJump(item, kJumpHeight, 1, kJumpSeconds); });
    SetCarryItem(true);
}

void PorterBase::ItemTakeOut(SceneObject* target, int cnt, Callback<void(SceneObject*)> onLanded) {
    // The items leave the pile here, before the first one jumps, so itemCnt() falls at once.
    const std::vector<SceneObject*> items = _itemContainer->PopItems(cnt);
    if (items.empty()) return;
    const auto hand = [target = Ref(target), onLanded](SceneObject* item) {
        // The target's position is read as each item sets off, so later items follow a target that
        // has moved.
        Tweens::Jump(item, target->Position(), kJumpHeight, 1, kJumpSeconds).OnComplete({item, [=] {
                                                                                             onLanded(item);
                                                                                         }});
    };
    // They belong to the target, so that the items arrive even when the carrier goes.
    OneByOne(target, {items.begin(), items.end()}, std::min(items.size() * kTakeOutSecondsEach, kMaxTakeOutSeconds),
             hand);
    if (_itemContainer->empty()) SetCarryItem(false);
}

void PorterBase::DropAllItem() {
    // PopAll has already emptied the grid and detached the items, so BeDropped acts on items that
    // the pile no longer holds.
    for (SceneObject* item : _itemContainer->PopAll()) item->Get<IPortableItem>()->BeDropped();
    SetCarryItem(false);
}

void PorterBase::SetCarryItem(bool carries) {
    if (anmPorter) anmPorter->SetBool("carry", carries);
}

void PorterBase::UpdateSpeed(float speed) {
    if (anmPorter) anmPorter->SetFloat("speed", speed);
    if (!_delayTrigger) {
        OnShowTrigger();
    } else if (speed != 0) {
        HideTrigger();
    } else {
        DelayShowTrigger();
    }
}

void PorterBase::HideTrigger() {
    // The flag is cleared along with the timer, so that the next stop can start a new wait.
    if (std::exchange(_delayingShowTrigger, false)) TimeManager::Remove({this, &PorterBase::OnShowTrigger}, true);
    _trigger->SetEnabled(false);
}

void PorterBase::DelayShowTrigger() {
    // The flag stays set after the timer has fired, and moving clears it. A carrier standing still
    // thus starts one timer, not one in each frame.
    if (!std::exchange(_delayingShowTrigger, true))
        TimeManager::Add(_delayTriggerCD, {this, &PorterBase::OnShowTrigger}, 1);
}

void PorterBase::OnShowTrigger() {
    _trigger->SetEnabled(true);
}

void PorterBase::OnAfterMovement() {
    // Done after movement, so that the pile takes the point's place of this frame.
    if (itemContSync) SyncGlobalPosAndFacing(_itemContainer->object(), itemContSync);
}

}  // namespace quindle
