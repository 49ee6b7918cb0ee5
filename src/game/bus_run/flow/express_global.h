// Where the player's vehicle last hit something: the centre of every blast in a level.
#pragma once

#include "foundation/base/singleton.h"

namespace quindle {

class ExpressGlobal : public SingletonMonoBase<ExpressGlobal> {
public:
    static constexpr float VELOCITY = 20;
    static constexpr float MIN_DISTANCE_CRASH = 40;
    static constexpr float ITEM_DESTORY_DELAY = 3;
    static constexpr float TIME_RECOVER = 3;

    void Describe(Fields& fields) override;

    // Notes the contact of a vehicle with an obstacle.
    static void RecordCrash(Vec3 point, Vec3 vehicle, Vec3 obstacle);

    static inline Vec3 lastCrashPos{0};
    // From the obstacle to the vehicle.
    static inline Vec3 lastCrashDirection{0};
    // While recording a video, drivers' hands are not bound to the wheel.
    static inline bool isRecord = false;

    Vec3 forceThrowPack{0};  // a dropped parcel's base impulse, and the range of its extra per metre of height
    float drag = 0;
};

}  // namespace quindle
