// The only way into the park: after a won level a bus pulls in here, lets out a load of tourists and drives on.
// The berth is hidden in between.
#pragma once

#include "engine/tween/tween.h"
#include "foundation/base/singleton.h"

namespace quindle {

class DingBusBerth : public SingletonMonoBase<DingBusBerth> {
public:
    // Closes the level and brings the bus in; the park is entered when it stops.
    void Coming();
    void FadeIn();
    // Hides the berth. While the bus is still coming in, the park is then not entered.
    void FadeOut();
    void Rewarded() { FadeOut(); }
    void Gone() { FadeOut(); }

    void Describe(Fields& fields) override;
    void Validate() const override { Require(_objBus, "it needs a bus"); }
    void OnStart() override;

private:
    void UnloadTourist();

    // It slides along its local x axis.
    Ref<SceneObject> _objBus;
    // Where the tourists appear.
    Ref<SceneObject> _tfOutCar;
    Tween _tlFade;
};

}  // namespace quindle
