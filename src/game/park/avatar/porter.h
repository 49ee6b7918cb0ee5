// Carrying a pile of things, such as toilet paper: the player's porter and the hired cleaners do.
#pragma once

#include "foundation/motion/virtual_matrix.h"

namespace quindle {

class Animator;

enum class PORTABLE_ITEM { NONE, TOILET_PAPER };

class IPortableItem {
public:
    virtual SceneObject* gObj() const = 0;
    virtual PORTABLE_ITEM itemType() const = 0;
    virtual void BeDropped() = 0;

protected:
    ~IPortableItem() = default;
};

// Holds objects as its children, on a grid. What it lets go of is left at the scene's root, where it was.
class ItemMatrix : public VirtualMatrix {
public:
    void PutItem(SceneObject* item);
    void PutItemJump(SceneObject* item, float jumpPow, int numJump, float duration);
    // The newest, or null.
    SceneObject* PopItem();
    // Up to that many, newest first.
    std::vector<SceneObject*> PopItems(int cnt);
    // Oldest first.
    std::vector<SceneObject*> PopAll();

    int cntCurItem() const { return static_cast<int>(_lstItems.size()); }
    bool empty() const { return _lstItems.empty(); }

private:
    // False when it holds the item already.
    bool Adopt(SceneObject* item);

    std::vector<Ref<SceneObject>> _lstItems;
};

class PorterBase : public Component {
public:
    // The items jump in one after another. Another kind than the one carried is refused; the caller minds the capacity.
    virtual void ItemPutIn(const std::vector<IPortableItem*>& items);
    // Up to that many jump to the target, and are handed to the callback as they land.
    virtual void ItemTakeOut(SceneObject* target, int cnt, Callback<void(SceneObject*)> onLanded);
    void DropAllItem();
    // The carrier's owner calls it every frame.
    void UpdateSpeed(float speed);
    void SetCarryItem(bool carries);

    int maxItemCnt() const { return _maxItemCnt; }
    int itemCnt() const { return _itemContainer->cntCurItem(); }
    PORTABLE_ITEM itemType() const { return _itemType; }

    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnAfterMovement() override;

    bool isPlayer = false;
    Ref<Animator> anmPorter;
    // A point that the pile follows.
    Ref<SceneObject> itemContSync;

private:
    void HideTrigger();
    void DelayShowTrigger();
    void OnShowTrigger();

    int _maxItemCnt = 1;
    Ref<ItemMatrix> _itemContainer;
    // The hand-over trigger, which may wait until the carrier has stood still for a moment.
    Ref<Collider> _trigger;
    bool _delayTrigger = false;
    float _delayTriggerCD = 0.2f;

    bool _delayingShowTrigger = false;
    PORTABLE_ITEM _itemType = PORTABLE_ITEM::NONE;
};

class PlayerPorter : public PorterBase {};

}  // namespace quindle
