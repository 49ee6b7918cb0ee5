/*
 * Hands the joystick from one body to another and keeps _curWorker in step, so that worker() and
 * PosPlayer() answer for the body now on duty.
 */
#include "game/park/avatar/park_player_center.h"

#include "foundation/base/transform_extensions.h"

namespace quindle {

REGISTER_COMPONENT(ParkPlayerCenter);
REGISTER_COMPONENT(GhostPlayer);

void ParkPlayerCenter::Describe(Fields& fields) {
    FIELDS(_arrWorkers, _curWorker);
    SingletonMonoBase::Describe(fields);
}

void ParkPlayerCenter::Validate() const {
    Require(BodyOf(PlayerType::CEO), "the first worker is the owner");
    for (SceneObject* body : _arrWorkers) Require(!body || body->Get<IParkPlayer>(), "a worker is no park player");
}

SceneObject* ParkPlayerCenter::BodyOf(PlayerType type) const {
    const auto index = static_cast<size_t>(type);
    // A type past the end of the list gives null: GHOST is 3, so it needs a fourth entry.
    return index < _arrWorkers.size() ? _arrWorkers[index].get() : nullptr;
}

void ParkPlayerCenter::WorkerOnDuty(PlayerType type) {
    SceneObject* leaving = worker();
    SceneObject* coming = BodyOf(type);
    if (!coming) return Log::Error("The park has no body for worker {}", static_cast<int>(type));
    _curWorker = type;
    // Copied before OffDuty and OnDuty switch the bodies on or off. A leaving ghost is inactive,
    // so the owner then returns where it was left.
    if (leaving->IsActive()) SyncGlobalPosAndFacing(coming, leaving);
    leaving->Get<IParkPlayer>()->OffDuty();
    coming->Get<IParkPlayer>()->OnDuty();
}

}  // namespace quindle
