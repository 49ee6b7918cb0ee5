// Buying a region: its slot, the pad that stars are paid into, the stars that fly there, and the trader who waits by
// it.
#pragma once

#include "engine/tween/tween.h"
#include "foundation/base/singleton.h"
#include "game/park/money/money_item.h"
#include "game/park/slots/unlock_pads.h"
#include "game/state/park_ids.h"

namespace quindle {

class RegionSlot : public SlotBase {
public:
    static int RegionNum2SlotId(RegionNum region) { return static_cast<int>(region) - 1; }

    void InitState() override;
    void Describe(Fields& fields) override;
    void OnStart() override;

protected:
    void BeforeUnlock() override;
    void PlayUnlockAnm() override;

private:
    RegionNum _regionNum = RegionNum::RegionNum1;
    Ref<SceneObject> _tfEftPos;
};

class RegionSlotUnlockerProbe : public SlotUnlockerProbe {
public:
    SceneObject* tf2() const override { return _tf2; }

    void Describe(Fields& fields) override;
    void Validate() const override { Require(_tf2 && _goTraderPos, "it needs places for the stars and the trader"); }
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<SceneObject> _tf2;
    Ref<SceneObject> _goTraderPos;
};

// Stands at the region that has been for sale the longest.
class RegionTrader : public SingletonMonoBase<RegionTrader> {
public:
    static void AddTraderProbe(SceneObject* place);
    static void RemoveTraderProbe(SceneObject* place);

    void OnStart() override { TakePlace(); }

private:
    void TakePlace();

    static inline std::vector<Ref<SceneObject>> _lstActiveProbes;
};

class StarChip : public Component, public IFlyItem {
public:
    void Paying(const SceneObject* from, Vec3 to) override;

private:
    Tween _sqJump;
};

}  // namespace quindle
