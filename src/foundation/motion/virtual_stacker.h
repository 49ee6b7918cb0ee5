// A carried stack that sways: each item follows a point that chases its resting place, with a lag that grows up the
// stack. The stack places its items but does not own them; one that is destroyed drops out.
#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace quindle {

// Implemented by a component or another Object.
class IStackItem {
public:
    // Its height along the stack.
    virtual float size() const = 0;
    virtual void SyncPos(Vec3 position, Quat rotation) = 0;

protected:
    ~IStackItem() = default;
};

class IZenkStacker {
public:
    virtual void Add(IStackItem* item) = 0;
    virtual void Remove(IStackItem* item) = 0;
    // Takes off the item and all above it, bottom first; `victims` ends empty when the item is not in the stack.
    virtual void Break(IStackItem* item, std::vector<IStackItem*>& victims) = 0;

protected:
    ~IZenkStacker() = default;
};

class VirtualStacker : public Component, public IZenkStacker {
public:
    void Add(IStackItem* item) override;
    void Remove(IStackItem* item) override;
    void Break(IStackItem* item, std::vector<IStackItem*>& victims) override;
    // Takes off the top item without snapping the others; null when empty.
    IStackItem* Pop();
    int count() const { return static_cast<int>(_lstItems.size()); }

    // One step of the sway. It runs by itself after each frame's movement unless _useHandleAlign is set.
    void Align();
    // Snaps every item's point to its resting place.
    void ResetPos();
    Vec3 FetchTopPos();
    // The stack's base, whose up is the stack's axis.
    SceneObject* tlAlignTarget() const { return _tlAlignTarget ? _tlAlignTarget.get() : object(); }

    // For subclasses; it runs at the start step.
    virtual void Init() { _hasInit = true; }

    void Describe(Fields& fields) override { FIELDS(_tlAlignTarget, _curveAlign, _designCnt2Lerp, _useHandleAlign); }
    void OnStart() override { Init(); }
    void OnAfterMovement() override;

protected:
    Ref<SceneObject> _tlAlignTarget;
    // The smoothing time in seconds, from the bottom (0) to the top of a full stack (1).
    Curve _curveAlign;
    int _designCnt2Lerp = 0;
    bool _useHandleAlign = false;
    bool _hasInit = false;
    // Bottom first.
    std::vector<Ref<IStackItem>> _lstItems;

private:
    void DropDestroyed();

    std::vector<Vec3> _lstVirtualPos;
    // By place in the stack, not by item.
    std::vector<Vec3> _arrVecolity;
};

}  // namespace quindle
