/*
 * Feeds a behaviour tree with what it decides on, and empties the artist's stack at a touch. The
 * tips are written at the start and at each change, the permission to visit in every frame. A
 * touch by a Sucker puts the next visit off and sends the bills to the player. The wandering task
 * picks random points by the clock and never finishes by itself.
 */
#include "game/park/money/street_artist.h"

#include "engine/animation/animator.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/core/random.h"
#include "engine/navigation/path_agent.h"
#include "engine/physics/collider.h"
#include "foundation/base/msg_type.h"
#include "foundation/base/tags_and_layers.h"
#include "game/park/money/money_stacks.h"
#include "game/park/rides/rides_manager.h"
#include "game/state/bus_park_model.h"

namespace quindle {
namespace {

constexpr float kSecondsBetweenVisits = 60;

}  // namespace

REGISTER_COMPONENT(StreetArtist);
REGISTER_TASK(StreetArtWander);

void StreetArtist::Describe(Fields& fields) {
    FIELDS(_anm, _stacker, _tlPlayer);
}

void StreetArtist::Validate() const {
    Require(_anm && _tlPlayer, "it needs an animator and the player");
    Require(object()->Get<PathAgent>() && object()->Get<BehaviourTree>(), "it needs an agent and a tree beside it");
}

void StreetArtist::OnStart() {
    _agent = object()->Get<PathAgent>();
    _btAI = object()->Get<BehaviourTree>();
    MsgType::ROBOT_MONEY_CHANGE.Add(this, [this](int) { TellTreeMoney(); });
    TellTreeMoney();
    _btAI->SetVariable("objPlayer", _tlPlayer);
    // Enabled last, so that the tree finds the money and the player already set.
    _btAI->SetEnabled(true);
}

void StreetArtist::TellTreeMoney() {
    _btAI->SetVariable("money", BusParkModel::inst()->moneyInRobot().ToDouble());
}

void StreetArtist::OnFrame() {
    // True from the start, as _time2Pay begins at 0. After a touch at 100 s it is false until 160
    // s have passed.
    _btAI->SetVariable("time2Pay", _time2Pay < Time::Now());
}

void StreetArtist::OnAfterMovement() {
    _anm->SetFloat("speed", Length(_agent->velocity()));
}

void StreetArtist::OnTriggerEnter(Collider& other) {
    if (!other.object()->HasTag(ZenkTags::Sucker)) return;
    // The wait begins anew even if he carried nothing.
    _time2Pay = Time::Now() + kSecondsBetweenVisits;
    if (_stacker) _stacker->Suck2Player(_tlPlayer);
}

void StreetArtWander::Describe(Fields& fields) {
    FIELDS(_rdmTime2Move);
    MovementTask::Describe(fields);
}

void StreetArtWander::OnStart() {
    // Due at once, so the first update already chooses a destination.
    _time2Move = Time::Now();
}

TaskResult StreetArtWander::OnUpdate() {
    if (_time2Move <= Time::Now()) {
        // The clock alone decides, not the arrival: he may wait at a point or turn away before he
        // reaches it.
        _time2Move = Time::Now() + Random::Range(_rdmTime2Move.x, _rdmTime2Move.y);
        SetDestination(RidesManager::inst()->RdmPosInParkWaitingArea());
    }
    return TaskResult::Running;
}

// The agent stops as the task ends, so the next destination must be sent whatever it is.
void StreetArtWander::OnEnd() {
    MovementTask::OnEnd();
    _cachedTarget.reset();
}

bool StreetArtWander::SetDestination(Vec3 destination) {
    // The exchange stores the new point and yields the old one, so a repeated point is not sent
    // again. An empty cache differs from any point, which lets the first one through.
    return std::exchange(_cachedTarget, destination) != destination && MovementTask::SetDestination(destination);
}

}  // namespace quindle
