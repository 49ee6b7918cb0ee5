// The tasks of the tourists' and the VIPs' trees (content/trees).
#include "engine/behaviour/movement_task.h"
#include "engine/navigation/nav_mesh.h"
#include "foundation/base/vector_extensions.h"
#include "game/park/bus_park_manager.h"
#include "game/park/rides/finite_queuer.h"
#include "game/park/rides/rides_manager.h"
#include "game/park/tourists/tourist.h"
#include "game/park/tourists/tourist_actor.h"

namespace quindle {
namespace {

// Kind is the engine base, so conditions and actions share one lookup. The tasks built on it use
// _tourist without a null check, so their object has to carry a Tourist.
template <class Kind>
class TouristTask : public Kind {
public:
    void OnAwake() override { _tourist = this->object()->template Get<Tourist>(); }

protected:
    Ref<Tourist> _tourist;
};

using TouristCondition = TouristTask<ConditionTask>;
using TouristAction = TouristTask<Task>;

// Succeeds when the tourist has a ride to go to, choosing one and joining its queue if need be.
class RidesPicker : public TouristCondition {
public:
    // A ride already desired ends the check at once. Otherwise the tourist would apply again on
    // each update and TouristIn would be called a second time.
    TaskResult OnUpdate() override {
        if (_tourist->ridesDesired()) return TaskResult::Success;
        Rides* ride = RidesManager::inst()->Apply(_tourist);
        if (ride) ride->TouristIn(_tourist);
        return SuccessIf(ride);
    }
};

// Gives a tourist without a ride a place to wait, and fails once a ride is desired.
class WaitingAreaPoser : public TouristCondition {
public:
    void Describe(Fields& fields) override { FIELDS(posInWaiting); }

    TaskResult OnUpdate() override {
        if (_tourist->ridesDesired()) return TaskResult::Failure;
        posInWaiting.Set(RoomiestSpot());
        return TaskResult::Success;
    }

    Shared<Vec3> posInWaiting;

private:
    static constexpr int kSpotsTried = 12;
    static constexpr float kElbowRoom = 1.1f;

    // A crowd that took the first spot offered would stand inside each other.
    Vec3 RoomiestSpot() const {
        Vec3 best;
        // Lies below any distance, so the first spot is taken even if it has no room at all. If
        // the tries give 0.4, 0.9 and 1.3, the third ends the search; if all twelve stay below
        // 1.1, the largest wins.
        float mostRoom = -1;
        for (int i = 0; i < kSpotsTried && mostRoom < kElbowRoom; ++i) {
            // The spot is moved onto the mesh before it is measured, because the move can bring it
            // closer to other tourists.
            const Vec3 spot = OnWalkableLand(RidesManager::inst()->ApplyWaitingPos(_tourist));
            if (const float room = RoomAt(spot); room > mostRoom) std::tie(best, mostRoom) = std::pair(spot, room);
        }
        return best;
    }

    static Vec3 OnWalkableLand(Vec3 spot) {
        NavMesh* mesh = NavMesh::current();
        return mesh ? Flat(mesh->NearestPoint(spot).value_or(spot)) : spot;
    }

    float RoomAt(Vec3 spot) const {
        // Stays infinite when there is no other tourist, which ends the search on the first spot.
        float room = INFINITY;
        for (const Tourist* other : Tourist::all()) {
            // Measures to where the others are going, not to where they stand, so two tourists on
            // the way do not settle on one place.
            if (other != _tourist.get()) room = std::min(room, Distance(spot, other->PosHeadedFor()));
        }
        return room;
    }
};

class QueuePoser : public TouristCondition {
public:
    void Describe(Fields& fields) override { FIELDS(posInQueue, facingInQueue); }

    TaskResult OnUpdate() override {
        const SceneObject* spot = _tourist->queue ? _tourist->queue->FetchPos(object()) : nullptr;
        if (!spot) return TaskResult::Failure;
        posInQueue.Set(Flat(spot->Position()));
        facingInQueue.Set(spot->Forward());
        return TaskResult::Success;
    }

    Shared<Vec3> posInQueue;
    Shared<Vec3> facingInQueue;
};

class HasCheckIn : public TouristCondition {
public:
    void Describe(Fields& fields) override { FIELDS(pos2Join); }

    TaskResult OnUpdate() override {
        if (!_tourist->hasTicketChecked) return TaskResult::Failure;
        Rides* ride = _tourist->ridesDesired();
        // A checked tourist without a ride gets a point one step ahead, so the shared target is
        // still filled.
        pos2Join.Set(ride ? ride->ApplyEnterPos(_tourist) : object()->Position() + object()->Forward());
        return TaskResult::Success;
    }

    Shared<Vec3> pos2Join;
};

// Ends the visit there and then when there is nothing to ride.
class IgnoreRides : public TouristCondition {
public:
    TaskResult OnUpdate() override {
        const Rides* ride = _tourist->ridesDesired();
        // A ride with dur4Enjoy of zero or less counts as nothing to ride. On failure the visit
        // stays open, and EnjoyRides calls Toured at its end.
        if (ride && ride->dur4Enjoy > 0) return TaskResult::Failure;
        _tourist->Toured();
        return TaskResult::Success;
    }
};

class RideClosed : public TouristCondition {
public:
    TaskResult OnUpdate() override {
        return SuccessIf(_tourist->ridesDesired() && _tourist->ridesDesired()->IsEmergency());
    }
};

class EnjoyRides : public TouristAction {
public:
    void Describe(Fields& fields) override { FIELDS(posExit); }
    void OnStart() override { _tourist->EnjoyIn(); }

    TaskResult OnUpdate() override {
        if (_tourist->isEnjoyRides()) return TaskResult::Running;
        // Once isEnjoyRides turns false, BookSit4Next has to succeed before the visit can end.
        // Until then the task keeps running and tries again on the next update.
        if (!_tourist->BookSit4Next()) {
            _tourist->ShowStackBubble();
            return TaskResult::Running;
        }
        Rides* ride = _tourist->ridesDesired();
        // The exit is asked for before Toured is called, while the ride is at hand. With no ride
        // the tourist's own position serves.
        posExit.Set(ride ? ride->ApplyExitPos(_tourist) : object()->Position());
        _tourist->Toured();
        return TaskResult::Success;
    }

    Shared<Vec3> posExit;
};

class LeaveRides : public TouristAction {
public:
    void OnStart() override { _tourist->LeaveRides(); }
};

// Turns round and showers the player with money.
class VipThrowMoney : public TouristAction {
public:
    static constexpr float THROW_ACTION_TOTAL_TIME = 1;
    static constexpr float SHOW_MONEY_TIME = 0.1f;

    void Describe(Fields& fields) override { FIELDS(_throwMoney); }

    void OnStart() override {
        object()->SetRotation(AngleAxis(180, kUp) * object()->Rotation());
        _tourist->outlook()->PlayThrowMoney();
        _begin = Time::Real();
        // Without this reset a second run of the same task object would throw nothing.
        _throwed = false;
    }

    TaskResult OnUpdate() override {
        const double elapsed = Time::Real() - _begin;
        // Before looking at the end: one long frame may pass both times.
        if (elapsed >= SHOW_MONEY_TIME && !std::exchange(_throwed, true)) {
            BusParkManager::inst()->AdRewardMoney2Player(VipTourist::SCATTER_MONEY_CNT,
                                                         object()->Position() + kUp * kShowerHeight, false);
        }
        if (elapsed < THROW_ACTION_TOTAL_TIME) return TaskResult::Running;
        // Cleared only after a full run; an interrupted one leaves the flag as it was.
        _throwMoney.Set(false);
        return TaskResult::Success;
    }

private:
    static constexpr float kShowerHeight = 3;

    Shared<bool> _throwMoney;
    double _begin = 0;
    bool _throwed = false;
};

// Walks to a point, and plans again only when the point changes.
class SmartPosSeek : public MovementTask {
public:
    void Describe(Fields& fields) override {
        FIELDS(targetPosition);
        MovementTask::Describe(fields);
    }

    TaskResult OnUpdate() override {
        SetDestination(targetPosition.Get());
        return HasArrived() ? TaskResult::Success : TaskResult::Running;
    }

    // The agent stops here and other tasks send it elsewhere, so the next run must hand over even the same point.
    void OnEnd() override {
        MovementTask::OnEnd();
        _cachedTarget = Vec3(INFINITY);
    }

    Shared<Vec3> targetPosition;

protected:
    bool SetDestination(Vec3 destination) override {
        // The limit is for a squared length, so it stands for 0.00001 units: a shift of 0.001
        // squares to 1e-6 and plans again. The infinite start value is never within it, so the
        // first point goes through.
        if (SqrLength(destination - _cachedTarget) < kSameTarget) return false;
        _cachedTarget = destination;
        return MovementTask::SetDestination(destination);
    }

private:
    static constexpr float kSameTarget = 1e-10f;

    Vec3 _cachedTarget{INFINITY};
};

REGISTER_TASK(RidesPicker);
REGISTER_TASK(WaitingAreaPoser);
REGISTER_TASK(QueuePoser);
REGISTER_TASK(HasCheckIn);
REGISTER_TASK(IgnoreRides);
REGISTER_TASK(RideClosed);
REGISTER_TASK(EnjoyRides);
REGISTER_TASK(LeaveRides);
REGISTER_TASK(VipThrowMoney);
REGISTER_TASK(SmartPosSeek);

}  // namespace
}  // namespace quindle
