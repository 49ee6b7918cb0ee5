// Swells the bus's body as passengers squeeze in. It works through global shader values, so one bus swells at a time.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace quindle {

class BusExpendablePart : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnStart() override { Reset(); }
    void OnAfterMovement() override;

    void Reset();
    // One passenger's worth up or down.
    void AppendRatio(bool incres);
    void Expend2(float value2);
    void UpdateRatio(float value);
    // Shows the plain shape without forgetting the load.
    void Reset4Editor();

    float maxExpendRange = 1;
    Vec3 maxRatioExpendCfg{1};  // the greatest ratio, the passengers that reach it, the seconds of one step

private:
    const PropertyId _idRange = "_BusExpendMax";
    const PropertyId _idCenter = "_BusExpendAnchorPos";
    const PropertyId _idRatio = "_BusExpendRatio";

    Ref<SceneObject> _tfBusExpendCenter;
    float _curRatio = 0;
    float _desireRatio = 0;
    Tween _tlExpend;
};

}  // namespace quindle
