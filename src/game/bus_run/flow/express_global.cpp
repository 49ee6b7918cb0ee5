#include "game/bus_run/flow/express_global.h"

#include "engine/core/static_state.h"

namespace quindle {

REGISTER_COMPONENT(ExpressGlobal);

void ExpressGlobal::Describe(Fields& fields) {
    SingletonMonoBase::Describe(fields);
    FIELDS(forceThrowPack, drag);
}

void ExpressGlobal::RecordCrash(Vec3 point, Vec3 vehicle, Vec3 obstacle) {
    lastCrashPos = point;
    lastCrashDirection = Normalized(vehicle - obstacle);
}

// No crash is remembered at launch.
RESET_STATIC(Values, [] {
    ExpressGlobal::lastCrashPos = Vec3(0);
    ExpressGlobal::lastCrashDirection = Vec3(0);
    ExpressGlobal::isRecord = false;
});

}  // namespace quindle
