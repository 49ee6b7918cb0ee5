/*
 * Keeps the last crash in static fields, where each new one replaces the one before, beside a
 * component's tuning values.
 */
#include "game/bus_run/flow/express_global.h"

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

}  // namespace quindle
