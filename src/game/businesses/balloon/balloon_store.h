// The balloon store. Its stock is the bunch that floats above it, which always holds exactly the saved counts.
#pragma once

#include "bindings/ParkScene/UIToiletTimeCom.h"
#include "game/park/rides/store_rides.h"
#include "windows/world_ui_probe.h"

namespace quindle {

class BalloonFloater;

// The balloons tied to this object, oldest first.
class BalloonBunch : public Component {
public:
    int count() const { return static_cast<int>(_lstBalloons.size()); }
    // At a random place.
    void AddBalloon(BalloonFloater* balloon);
    void AddBalloon(BalloonFloater* balloon, Vec3 offset);
    // None when the bunch is empty.
    BalloonFloater* TakeOldest();

    void Describe(Fields& fields) override;
    void OnWake() override;
    void OnStart() override;
    void OnEnable() override { ShowBalloons(true); }
    void OnDisable() override { ShowBalloons(false); }

private:
    void ShowBalloons(bool shown);

    std::vector<Ref<BalloonFloater>> _lstBalloons;
    float _lineLength = 3;
    // Those that content listed, which have no place until the start.
    std::vector<Ref<BalloonFloater>> _untied;
};

class BalloonStore : public StoreRides {
public:
    static BalloonStore* inst() { return _inst; }

    void OnRidesReady() override;
    bool _hasItem4Sale() const override { return _bubbleHub && _bubbleHub->count() > 0; }
    ICarriableItem* SellItem() override;

    // Shows balloons that are counted already.
    void InsertBalloon(int cnt, bool isVip);
    void AddHandMakeBalloon(BalloonFloater* balloon);

    void Describe(Fields& fields) override;
    void Validate() const override { Require(_bubbleHub, "it needs its bunch"); }
    void OnWake() override;

private:
    void InitStore();

    static inline Ref<BalloonStore> _inst;

    Ref<BalloonBunch> _bubbleHub;
    // Where the first hand-made balloons go, in view of the pump's camera.
    std::vector<Ref<SceneObject>> _arrHandleMakeOffset;
};

// A ring that counts down to two balloons made without the player. Nothing starts it at present.
class AutoBalloonTimerUIProbe : public ZenkWorldUIProbe {
public:
    static AutoBalloonTimerUIProbe* inst() { return _inst; }

    void Delay2Generate(float totalTime);
    void StopTicker();

    void OnWake() override { _inst = this; }
    void OnFrame() override;

private:
    void OnUICreated() override;
    void UpdateTime();
    void Generate();

    static inline Ref<AutoBalloonTimerUIProbe> _inst;

    float _totalTime = 0;
    float _passTime = 0;
    Ref<UI::ParkScene::UIToiletTimeCom> _uiTimer;
};

}  // namespace quindle
