/*
 * Turns the figures of a flight into movement and effects. The engine and the contrail are told
 * the state from outside and keep just an angle or a delay, while the swinging part and the marker
 * work from their own fields.
 */
#include "game/bus_run/flight/airplane_parts.h"

#include "engine/render/lines.h"
#include "engine/render/particle_system.h"
#include "foundation/base/transform_extensions.h"

namespace quindle {
namespace {

constexpr float kGlideBeforeLines = 0.5f;

}  // namespace

REGISTER_COMPONENT(AirplaneEngine);
REGISTER_COMPONENT(AirplaneContrail);
REGISTER_COMPONENT(PingPongSeed);
REGISTER_COMPONENT(HeightLimitEffect);

void AirplaneEngine::OnFrame() {
    if (_ratioState == kStopped) return;
    // Wrapped at 360, since an ever-growing float would lose the fine steps of the angle.
    _curRotValue = std::fmod(_curRotValue + Time::Delta() * Lerp(_rangeSpeed.x, _rangeSpeed.y, _ratioState), 360.0f);
    _tfPropeller->SetLocalRotation(AngleAxis(_curRotValue, kUp));
}

void AirplaneContrail::Describe(Fields& fields) {
    FIELDS(_psContrailLeft, _psContrailRight, _trFlyingLineLeft, _trFlyingLineRight);
}

void AirplaneContrail::Validate() const {
    Require(_psContrailLeft && _psContrailRight && _trFlyingLineLeft && _trFlyingLineRight,
            "a contrail needs smoke and a line on each side");
}

void AirplaneContrail::OnAccelerate(bool value) {
    _psContrailLeft->emissionEnabled = _psContrailRight->emissionEnabled = value;
    // Time adds up only through these calls and starts again at each press, so the lines appear
    // after more than half a second of unbroken gliding.
    _flyLineDelay = value ? 0 : _flyLineDelay + Time::Delta();
    _trFlyingLineLeft->emitting = _trFlyingLineRight->emitting = _flyLineDelay > kGlideBeforeLines;
}

void PingPongSeed::OnFrame() {
    if (_magnitude > 0 && _frequency > 0) {
        _timeCounter += Time::Delta() * _frequency;
        // A triangle wave with a period of 2: counts of 0, 0.5, 1 and 1.5 give 0, 0.5, 1 and 0.5.
        // A _frequency of 10 therefore makes five full swings a second.
        _deltaSeed = Lerp(_from, _to, 1 - std::abs(Wrap(_timeCounter, 2) - 1)) * _magnitude;
    } else {
        // At rest the part stands midway, and _magnitude does not scale it.
        _deltaSeed = Lerp(_from, _to, 0.5f);
    }
    SetLocalRotZ(object(), _deltaSeed.z);
}

void PingPongSeed::SetShakeParameters(float freq, float mag) {
    _frequency = freq;
    _magnitude = mag;
}

void HeightLimitEffect::OnAfterMovement() {
    if (target) object()->SetPosition(Flat(target->Position() + _posOffset) + kUp * height);
}

}  // namespace quindle
