/*
 * Holds the shared tuning and can ease velocityMulti from its present value to 0.7 after a delay.
 */
#include "game/bus_run/passengers/passenger_cfg.h"

#include "engine/tween/tween.h"

namespace quindle {
namespace {

constexpr float kSlowedMulti = 0.7f;

}  // namespace

REGISTER_COMPONENT(PassengerCfg);

void PassengerCfg::Describe(Fields& fields) {
    SingletonMonoBase::Describe(fields);
    FIELDS(rangeVelocity, velocityMulti, infoForce, _durSlowDown);
}

void PassengerCfg::Validate() const {
    // Passengers divide their distance by this to find their speed.
    Require(rangeVelocity.x > 0, "the distance in rangeVelocity must be above 0");
}

void PassengerCfg::SlowDown() {
    Tweens::Value(this, velocityMulti, kSlowedMulti, _durSlowDown.x, [this](float multi) {
        velocityMulti = multi;
    }).SetDelay(_durSlowDown.y);
}

}  // namespace quindle
