/*
 * Ties the behaviour tree, the path agent and the look of a tourist together. OnWake fetches the
 * three, enabling and disabling the tourist switches its tree, and after each movement the
 * measured speed goes to the look. The walking speed goes the other way, as a variable that the
 * tree reads.
 */
#include "game/park/tourists/tourist_base.h"

#include "engine/behaviour/behaviour_tree.h"
#include "engine/core/random.h"
#include "engine/navigation/path_agent.h"
#include "foundation/scene_tools/behavior_manager.h"
#include "game/park/tourists/tourist_actor.h"

namespace quindle {

REGISTER_COMPONENT(TouristBase);

void TouristBase::Describe(Fields& fields) {
    ZenkTagger::Describe(fields);
    FIELDS(_rangeSpeed);
}

// The methods below use these components without checking for them.
void TouristBase::Validate() const {
    Require(object()->Get<PathAgent>() && object()->Get<BehaviourTree>() && object()->Get<TouristActor>(),
            "a tourist needs a PathAgent, a BehaviourTree and a TouristActor");
}

void TouristBase::OnWake() {
    ZenkTagger::OnWake();
    _moverAI = object()->Get<PathAgent>();
    _btAI = object()->Get<BehaviourTree>();
    _outlook = object()->Get<TouristActor>();
}

void TouristBase::OnEnable() {
    _btAI->SetEnabled(true);
    UpdateDesireSpeed();
}

void TouristBase::OnStart() {
    if (auto* manager = ZenkBehaviorManager::inst()) manager->AddBalanceTree(_btAI);
}

void TouristBase::OnAfterMovement() {
    // A tourist that may not move, such as one in a seat, counts as standing whatever the agent's
    // velocity is.
    _speed = _moverAI->canMove() ? Length(_moverAI->velocity()) : 0;
    _outlook->UpdateSpeed(_speed);
}

void TouristBase::OnDisable() {
    if (_btAI) _btAI->SetEnabled(false);
}

void TouristBase::OnDestroy() {
    if (auto* manager = ZenkBehaviorManager::inst()) manager->RemoveBalanceTree(_btAI);
}

Vec3 TouristBase::PosHeadedFor() const {
    return _moverAI->hasArrived() ? Position() : _moverAI->destination();
}

// Draws a new speed at each call. With the range 2 to 3 and a multiplier of 1.5, it lies between 3
// and 4.5. The animation follows the multiplier but never drops below normal speed: at 0.5 it
// stays at 1.
void TouristBase::UpdateDesireSpeed() {
    _btAI->SetVariable("DesireSpeed", Random::Range(_rangeSpeed.x, _rangeSpeed.y) * GlobalMulti);
    _outlook->UpdateAnmSpeed(std::max(GlobalMulti, 1.f));
}

}  // namespace quindle
