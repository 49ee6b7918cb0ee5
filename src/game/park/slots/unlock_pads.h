// The pads of slots: one that is paid into, one that offers to hire staff, and one that names the star level needed.
#pragma once

#include "foundation/scene_tools/zenk_tagger.h"
#include "game/park/money/park_cfo.h"
#include "game/park/slots/slot_base.h"
#include "windows/world_ui_probe.h"

namespace quindle {

class RideUnlockTips;
struct RidesInst;

class SlotUnlockerProbe : public ZenkTagger, public IInvestment, public IUnlockProbe {
public:
    // A record that is paid in full but still locked is put one bill short, so that the next payment opens it.
    static void CompatibInstInfo(RidesInst& record, const RidesSlotInfo& info);

    SceneObject* tf2() const override { return object(); }
    BigInt gap() const override { return FetchRemain2Unlock(); }
    BigInt total() const override;
    int currencyType() const override { return _info ? _info->currencyType : kCurrencyMoney; }
    void BeInvested(const BigInt& cnt) override;

    void InitProbe(const RidesSlotInfo& info, Action OnUnlocked) override;
    void PlayZoomEffect() override {}

    BigInt FetchRemain2Unlock() const;
    void UpdateProgress();

    void Describe(Fields& fields) override;
    void OnWake() override;

protected:
    // Its widget; left out, the one on this object.
    Ref<ZenkWorldUIProbe> _uiProbe;

private:
    const RidesSlotInfo* _info = nullptr;
    RidesInst* _inst = nullptr;
    Action _calleeUnlock;
};

enum class StaffType { Staff, Toilet, Cleaner, Maxs };
ENUM_NAMES(StaffType, Staff, Toilet, Cleaner, Maxs);

// Opens the staff window, which does the unlocking.
class StaffUnlockProbe : public Component, public IUnlockProbe {
public:
    void InitProbe(const RidesSlotInfo& info, Action OnUnlocked) override;
    void PlayZoomEffect() override;

    void Describe(Fields& fields) override { FIELDS(_type); }
    void OnWake() override { _uiProbe = object()->GetInChildren<ZenkWorldUIProbe>(); }
    void OnTriggerEnter(Collider& other) override;

private:
    void OnRidesUnlocked(RidesInst& record);

    StaffType _type = StaffType::Staff;
    Ref<ZenkWorldUIProbe> _uiProbe;
    const RidesSlotInfo* _info = nullptr;
    RidesInst* _inst = nullptr;
    Action _calleeUnlock;
};

class StarUnlockerProbe : public ZenkWorldUIProbe {
public:
    void InitProbe(int needStarLv) { _starLv = needStarLv; }

    void Describe(Fields& fields) override;
    void Validate() const override { Require(_tfTipPos, "it needs a place for its tip"); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void OnUICreated() override;

private:
    Ref<SceneObject> _tfTipPos;
    int _starLv = 0;
    Ref<RideUnlockTips> _unlockTips;
};

}  // namespace quindle
