// Small widgets that float in the park and face the camera. All but the countdown ring are pooled.
#pragma once

#include "foundation/base/big_int.h"
#include "foundation/pools/object_pooler.h"
#include "windows/world_ui_probe.h"

namespace quindle {

namespace UI::ParkScene {
class UIPriceBubbleCom;
class UIStarUnlockTipFrame;
class UIToiletTimeCom;
class UITouristBubbleCom;
}  // namespace UI::ParkScene

// Shows for a few seconds which ride a tourist wishes for.
class TouristBubble : public BillboardWorldUIProbe, public IReuseableObject {
public:
    // False when that tourist has a bubble already.
    static bool PopIdea(SceneObject* tourist, int idxRides, Vec3 offset = {0, 2.2f, 0});
    static void RemoveIdea(const SceneObject* tourist);

    void Activate() override;
    void Deactivate() override { _tfTour = nullptr; }
    void OnWake() override;
    void OnAfterMovement() override;

protected:
    void OnUICreated() override;

private:
    void Refresh();
    void Recycle();

    static inline std::vector<Ref<TouristBubble>> _lstBubbles;

    Ref<UI::ParkScene::UITouristBubbleCom> _uiIdea;
    Ref<SceneObject> _tfTour;
    int _idxRides = 0;
    Vec3 _offset{0};
    float _time2Hide = 0;
};

// Names the star level that a locked pad waits for.
class RideUnlockTips : public BillboardWorldUIProbe, public IReuseableObject {
public:
    static RideUnlockTips* Borrow();

    void ShowTips(Vec3 position, int needStarLv);
    // It goes back to its pool a second later.
    void HideTips();

    void Activate() override {}
    void Deactivate() override;

protected:
    void OnUICreated() override;

private:
    void Refresh();
    void Recycle();

    Ref<UI::ParkScene::UIStarUnlockTipFrame> _uiTips;
    int _needStarLv = 0;
};

class PriceBubble : public BillboardWorldUIProbe, public IReuseableObject {
public:
    // Well above that point; nothing for a price below 1.
    static void PopPrice(Vec3 position, const BigInt& price);

    void Activate() override {}
    void Deactivate() override {}

protected:
    void OnUICreated() override;

private:
    void Refresh();
    void Recycle();

    Ref<UI::ParkScene::UIPriceBubbleCom> _uiPrice;
    BigInt _numPrice;
};

// Marks the avatar as the one that the park's heads-up display belongs to. It has no behaviour of its own.
class ParkPlayerHUD : public Component {};

// A ring that empties over a time and then hides.
class TicketCheckerTimerUIProbe : public BillboardWorldUIProbe {
public:
    void Cooldown(float totalTime);
    void HideUI() { Cooldown(0); }

    void OnEnable() override { Refresh(); }
    void OnFrame() override;

protected:
    void OnUICreated() override;

private:
    void Refresh();

    Ref<UI::ParkScene::UIToiletTimeCom> _uiTimer;
    float _totalTime = 0;
    float _passTime = 0;
};

}  // namespace quindle
