/*
 * Targets and lurking units register with a manager, which at a set interval tests each target
 * against each unit. A unit extends the target's current motion in a straight line over its own
 * reaction time, and is activated when that ends near its defense point. Activation fixes the time
 * of destruction and hands over to OnReaction, where a plain unit glides and a whale plays a
 * tweened leap. Targets measure their own motion in OnFrame, so a prediction is as fresh as their
 * last frame.
 */
#include "game/bus_run/air_landing/defense.h"

#include "engine/tween/tween.h"
#include "foundation/base/clog.h"
#include "foundation/base/list_extensions.h"
#include "foundation/base/vector_extensions.h"

namespace quindle {
namespace {

// A smaller step in one frame leaves the direction as it was, which also keeps a zero vector away
// from Normalized.
constexpr float kMinMove = 0.001f;
constexpr float kReach = 4;
constexpr int kAxisY = 1;
// The whale's turns: rising, at the top of its leap, and going under.
const Vec3 kRisingTurn(0, 0, -15), kTopTurn(0, 30, 15), kDivingTurn(0, 90, 90);

}  // namespace

REGISTER_COMPONENT(DefenseTarget);
REGISTER_COMPONENT(DefenseUnitBase);
REGISTER_COMPONENT(DefenseUnit);
REGISTER_COMPONENT(WhaleDefenseUnit);
REGISTER_COMPONENT(DefenseManager);

void DefenseTarget::OnStart() {
    // Without this the first frame would measure a jump from the origin and report a huge speed.
    _lastPosition = Position();
    if (DefenseManager* manager = DefenseManager::inst()) manager->RegisterTargetUnit(this);
}

void DefenseTarget::OnFrame() {
    // The exchange hands back last frame's position while it stores the present one, so each step
    // is measured once.
    const Vec3 moved = Position() - std::exchange(_lastPosition, Position());
    if (Length(moved) > kMinMove) _moveDirection = Normalized(moved);
    // A frame with no time in it keeps the last speed instead of dividing by zero. A step of 0.2
    // in 0.02 seconds gives 10.
    if (Time::Delta() > 0) _moveSpeed = Length(moved) / Time::Delta();
}

void DefenseTarget::OnDestroy() {
    if (DefenseManager* manager = DefenseManager::inst()) manager->UnregisterTargetUnit(this);
}

void DefenseUnitBase::Describe(Fields& fields) {
    FIELDS(_defensePoint, _destroyDelay, _time2Reaction, _isActivated);
}

void DefenseUnitBase::Validate() const {
    Require(_defensePoint && _time2Reaction > 0, "a unit needs a point to defend and a reaction time");
}

void DefenseUnitBase::OnStart() {
    if (DefenseManager* manager = DefenseManager::inst()) manager->RegisterDefenseUnit(this);
}

void DefenseUnitBase::OnDestroy() {
    if (DefenseManager* manager = DefenseManager::inst()) manager->UnregisterDefenseUnit(this);
}

// A target at x = 0 that moves along x at 10, with a reaction time of 5, is expected at x = 50. A
// defense point at x = 52 is then 2 away, within kReach, so the answer is true. A target at rest
// has speed 0 and is judged by where it stands.
bool DefenseUnitBase::CheckDefenseCondition(const ITargetUnit& target) const {
    if (_isActivated) return false;
    const Vec3 predicted = target.Position() + target.MoveDirection() * target.MoveSpeed() * _time2Reaction;
    const float distance = Length(Flat(predicted - _defensePoint->Position()));
    // Twice a second for every unit would drown the log, so this goes to the channel that is normally off.
    CLog::Log(fmt::format("Future pos is {0}", distance));
    return distance < kReach;
}

void DefenseUnitBase::ActivateDefense() {
    if (std::exchange(_isActivated, true)) return;
    // Fixed at activation, so a later change of _destroyDelay has no effect on a unit that has set
    // off.
    _time2Die = _destroyDelay > 0 ? Time::Now() + _destroyDelay : kNever;
    OnReaction();
}

void DefenseUnitBase::DieCheck() {
    // kNever has to be ruled out first: as -1 it would otherwise count as long past and destroy
    // the unit at once.
    if (_time2Die != kNever && Time::Now() >= _time2Die) object()->Destroy();
}

void DefenseUnit::OnReaction() {
    // The speed that covers the way to the point in the reaction time. The glide keeps it for the
    // whole _destroyDelay: from 20 away, with a reaction time of 5 and a delay of 10, the unit
    // passes the point halfway and ends 20 beyond it. Linear easing is what makes the timing hold.
    const Vec3 velocity = (_defensePoint->Position() - Position()) / _time2Reaction;
    Tweens::Move(object(), Position() + velocity * _destroyDelay, _destroyDelay).SetEase(Ease::Linear);
}

void WhaleDefenseUnit::Describe(Fields& fields) {
    DefenseUnitBase::Describe(fields);
    FIELDS(_jumpHeight, _jumpDuration, _fallDuration, _jumpCurve, _fallCurve);
}

void WhaleDefenseUnit::OnReaction() {
    SceneObject* whale = object();
    const float half = _jumpDuration / 2;
    // Append lines the two moves up one after the other, while Insert places the turns at fixed
    // times beside them. With the default 2 and 1.5 seconds the whale rises from 0 to 2 and falls
    // until 3.5, turning at 0, 1 and 2. Position().y is read while the sequence is built, before
    // the leap, so the fall ends one below the starting height.
    Tweens::Sequence(this)
        .Append(Tweens::Move(whale, _defensePoint->Position() + kUp * _jumpHeight, _jumpDuration).SetEase(_jumpCurve))
        .Append(Tweens::MoveAxis(whale, kAxisY, Position().y - 1, _fallDuration).SetEase(_fallCurve))
        .Insert(0, Tweens::LocalRotate(whale, FromEuler(kRisingTurn), half).SetEase(Ease::OutQuad))
        .Insert(half, Tweens::LocalRotate(whale, FromEuler(kTopTurn), half).SetEase(Ease::InQuad))
        .Insert(_jumpDuration, Tweens::LocalRotate(whale, FromEuler(kDivingTurn), _fallDuration).SetEase(Ease::Linear))
        .OnComplete([] { Log::Info("Whale defense complete"); });
}

void DefenseManager::Describe(Fields& fields) {
    SingletonMonoBase::Describe(fields);
    FIELDS(checkInterval, timeThreshold);
}

void DefenseManager::OnStart() {
    // Puts the first check a full interval after the start.
    lastCheckTime = Time::Now();
}

void DefenseManager::OnFrame() {
    if (Time::Now() - lastCheckTime < checkInterval) return;
    CheckDefenseConditions();
    lastCheckTime = Time::Now();
}

void DefenseManager::RegisterDefenseUnit(DefenseUnitBase* unit) {
    AddSole(defenseUnits, unit);
}

void DefenseManager::UnregisterDefenseUnit(DefenseUnitBase* unit) {
    RemoveSole(defenseUnits, unit);
}

void DefenseManager::RegisterTargetUnit(ITargetUnit* target) {
    AddSole(targetUnits, target);
}

void DefenseManager::UnregisterTargetUnit(ITargetUnit* target) {
    RemoveSole(targetUnits, target);
}

// OnReaction runs inside these loops, so an override must not register or unregister units or
// targets there.
void DefenseManager::CheckDefenseConditions() {
    for (const auto& target : targetUnits) {
        for (const auto& unit : defenseUnits) {
            if (unit->CheckDefenseCondition(*target)) unit->ActivateDefense();
        }
    }
}

}  // namespace quindle
