// A bubble that shows what is left to pay for a slot. It belongs to the package "HUD", which no screen loads at
// present.
#pragma once

#include "bindings/HUD/UIBubbleBg.h"
#include "bindings/HUD/UIUniversalUnlockCom.h"

namespace quindle {

class UIBubbleBg : public UI::HUD::UIBubbleBg {
public:
    void UpdateRatio(float value) { imgRatio->SetFillAmount(value); }

private:
    void OnConstruct() override { UpdateRatio(0); }
};

class UIUniversalUnlockCom : public UI::HUD::UIUniversalUnlockCom {
public:
    // The last one built, or null.
    static UIUniversalUnlockCom* inst() { return _inst; }

    void UpdateRatio(int pay, int total);
    void SyncWorldPos(const SceneObject& slot);
    // Where money flies to; zero until it stands in the world.
    Vec3 FetchPosMoneyFly2() const;

private:
    void OnConstruct() override { _inst = this; }

    static inline Ref<UIUniversalUnlockCom> _inst;
};

}  // namespace quindle
