// A place in the park that is opened by paying. It shows nothing until its prerequisites are open, then its pad, and
// at last its host: the ride, post or seats that it stands for. A slot must be active from the start of the scene, so
// it never lies inside another slot's host.
#pragma once

#include <map>

#include "engine/scene/component.h"
#include "game/state/balance_tables.h"

namespace quindle {

// A slot's pad.
class IUnlockProbe {
public:
    virtual void InitProbe(const RidesSlotInfo& info, Action OnUnlocked) = 0;
    virtual void PlayZoomEffect() = 0;

protected:
    ~IUnlockProbe() = default;
};

class SlotBase : public Component {
public:
    static void InitAllSlotState();
    // Lets the slots that wait for that one look again.
    static void UpdateRelaySlot(int numSlot);
    // Null, 0 and false for a number that no slot has.
    static SlotBase* GetSlot(int slotNum);
    static BigInt FetchCost(int slotNum);
    static bool CanFullPayRides(int slotNum);
    static bool CanFullPayRides(const SlotBase& slot);
    // What is left to pay; for a hidden pad, more money than the player has.
    static BigInt SlotUnlockGap(const SlotBase& slot);
    static const std::vector<SlotBase*>& all() { return _lstAllSlots; }

    int slotId() const { return _slotId; }
    // Null before the start.
    const RidesSlotInfo* info() const { return _info; }
    SceneObject* objHost() const { return _objHost; }
    SceneObject* objUnlocker() const { return _objUnlocker; }

    // Shows the host, the pad or neither, as the saved state says.
    virtual void InitState();
    void OnUnlockComplete();
    void PlayUnlockerZoomEffect();

    void Describe(Fields& fields) override { FIELDS(_slotId, _objHost, _objUnlocker); }
    void Validate() const override;
    void OnStart() override;
    void OnDestroy() override;

protected:
    // These two run only for an unlock during play: before the host shows, and after.
    virtual void BeforeUnlock() {}
    virtual void PlayUnlockAnm() {}
    // Where the host is, or the slot itself when it has none.
    Vec3 HostPosition() const { return _objHost ? _objHost->Position() : Position(); }

    int _slotId = 0;
    Ref<SceneObject> _objHost;
    Ref<SceneObject> _objUnlocker;
    const RidesSlotInfo* _info = nullptr;

private:
    static inline std::vector<SlotBase*> _lstAllSlots;
    // The first slot to start with a number keeps it.
    static inline std::map<int, SlotBase*> _dicSlots;

    bool _hasUnlocked = false;
};

}  // namespace quindle
