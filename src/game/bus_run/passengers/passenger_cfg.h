// The tuning that passengers, their ragdolls and the bus's explosion share.
#pragma once

#include "foundation/base/singleton.h"

namespace quindle {

class PassengerCfg : public SingletonMonoBase<PassengerCfg> {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    void SlowDown();

    Vec3 rangeVelocity{1};  // a distance, the speed at the target, the speed at that distance and beyond
    float velocityMulti = 1;
    Vec3 infoForce{0};  // the least and the greatest force of a blast, and its radius

private:
    Vec2 _durSlowDown{0};  // duration and delay
};

}  // namespace quindle
