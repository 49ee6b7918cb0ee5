/*
 * Keeps a target ratio for the load and tweens the shown ratio towards it, writing each value to a
 * global shader property.
 */
#include "game/bus_run/bus/bus_expendable_part.h"

namespace quindle {

REGISTER_COMPONENT(BusExpendablePart);

void BusExpendablePart::Describe(Fields& fields) {
    FIELDS(_tfBusExpendCenter, maxExpendRange, maxRatioExpendCfg, _curRatio, _desireRatio);
}

void BusExpendablePart::Validate() const {
    // AppendRatio divides by y.
    Require(_tfBusExpendCenter && maxRatioExpendCfg.y > 0, "swelling needs a centre and a number of passengers");
}

void BusExpendablePart::OnAfterMovement() {
    // The centre travels with the bus, so it is sent again after each movement.
    ShaderGlobals::inst()->SetVector(_idCenter, Vec4(_tfBusExpendCenter->Position(), 0));
}

void BusExpendablePart::Reset() {
    _tlExpend.Kill();
    _desireRatio = 0;
    ShaderGlobals::inst()->SetFloat(_idRange, maxExpendRange);
    UpdateRatio(0);
}

void BusExpendablePart::AppendRatio(bool incres) {
    // With a greatest ratio of 1 and 20 passengers, a step is 0.05, and a 21st passenger adds
    // nothing.
    const float step = maxRatioExpendCfg.x / maxRatioExpendCfg.y;
    _desireRatio = std::clamp(_desireRatio + (incres ? step : -step), 0.0f, maxRatioExpendCfg.x);
    Expend2(_desireRatio);
}

void BusExpendablePart::Expend2(float value2) {
    _tlExpend.Kill();
    // Starting from the shown ratio avoids a jump when a passenger boards during a swell.
    _tlExpend =
        Tweens::Value(this, _curRatio, value2, maxRatioExpendCfg.z, [this](float ratio) { UpdateRatio(ratio); });
    _tlExpend.SetEase(Ease::Linear);
}

void BusExpendablePart::UpdateRatio(float value) {
    _curRatio = value;
    ShaderGlobals::inst()->SetFloat(_idRatio, value);
}

void BusExpendablePart::Reset4Editor() {
    ShaderGlobals::inst()->SetFloat(_idRatio, 0);
}

}  // namespace quindle
