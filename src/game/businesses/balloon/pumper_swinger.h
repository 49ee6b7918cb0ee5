// The balloon store's hand pump, shown while the make window drives it.
#pragma once

#include "foundation/base/singleton.h"

namespace quindle {

class BalloonFloater;

class PumperSwinger : public SingletonMonoBase<PumperSwinger> {
public:
    static constexpr int PUSH_CNT_MAKE_ONE = 4;

    void Join(Action onBalloonMade);
    // Moves the handle by that share of a full stroke. Only a negative push inflates.
    void Push(float delta);
    // An unfinished balloon is lost.
    void Exit();

    void Describe(Fields& fields) override;
    void Validate() const override { Require(_tfHandle && _tfOutput, "it needs its handle and its outlet"); }

private:
    void AddBalloon();
    void PumpBalloon(float delta);
    void HandOver();

    // The handle's height at the two ends of a stroke.
    Vec2 _rangeHandle{1, 0};
    Ref<SceneObject> _tfHandle;
    Ref<SceneObject> _tfOutput;

    float _ratio = 0;
    float _curPumpVolum = 0;
    Ref<BalloonFloater> _objBalloon;
    Action _calleeBalloonMade;
};

}  // namespace quindle
