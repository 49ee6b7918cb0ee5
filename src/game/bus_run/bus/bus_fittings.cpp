/*
 * Gives the bus its secondary motion: a tween that swings back after a hit, a pole tip that chases
 * its foot, and extra drag for sunken wreckage. The pole tip leaves the hierarchy so that it can
 * lag, and a component on the old parent destroys it along with that parent.
 */
#include "game/bus_run/bus/bus_fittings.h"

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"

namespace quindle {
namespace {

constexpr float kHitTilt = 20;
constexpr float kSinkHeight = -1;
const Vec2 kSinkDrag(5, 10);
const Vec2 kSinkAngularDrag(3, 6);

// Remembers the children that have left its object.
class DetachedChildren : public Component {
public:
    void OnDestroy() override {
        for (SceneObject* child : children) {
            // A child may have been destroyed before its old parent.
            if (child) child->Destroy();
        }
    }

    std::vector<Ref<SceneObject>> children;
};

}  // namespace

REGISTER_COMPONENT(HitShaker);
REGISTER_COMPONENT(FixedPoleInertiaProbe);
REGISTER_COMPONENT(SinkRigidProbe);

void HitShaker::PlayShake() {
    _tlShaker.Kill();
    _tlShaker = Tweens::LocalEuler(object(), {0, 0, kHitTilt}, Vec3(0), _duration).SetEase(_curveShake);
    // Shows the tilt at once, without waiting for the tween's first update.
    object()->SetLocalEuler({0, 0, kHitTilt});
}

void FixedPoleInertiaProbe::Describe(Fields& fields) {
    FIELDS(_offset, _tfTarget, MAX_FOLLOW_DIST, _speedFollow, _curveFollow);
}

void FixedPoleInertiaProbe::OnStart() {
    // Taken before detaching, after which there is no parent to ask.
    if (!_tfTarget) _tfTarget = object()->parent();
    if (_tfTarget) object()->SetPosition(_tfTarget->Position() + _offset);
    DetachButDieWithParent(*object());
}

void FixedPoleInertiaProbe::OnFrame() {
    if (!_tfTarget) return;
    const Vec3 goal = _tfTarget->Position() + _offset;
    // With the default speed, a curve value of 0 closes 0.2 of the gap in a frame, and a value of
    // 1 closes all of it.
    const float pull = Lerp(_speedFollow, 1, _curveFollow.Evaluate(Distance(Position(), goal) / MAX_FOLLOW_DIST));
    object()->SetPosition(Lerp(Position(), goal, pull));
    _upInertia = Normalized(Position() - _tfTarget->Position());
    object()->LookAlong(RotationBetween(kUp, _upInertia) * _tfTarget->Forward(), _upInertia);
}

void SinkRigidProbe::OnFrame() {
    if (_isSinking || Position().y >= kSinkHeight) return;
    _isSinking = true;
    if (auto* body = object()->Get<RigidBody>()) {
        // Random drag makes the pieces sink at different rates.
        body->SetDrag(Random::Range(kSinkDrag.x, kSinkDrag.y));
        body->SetAngularDrag(Random::Range(kSinkAngularDrag.x, kSinkAngularDrag.y));
    }
}

void DetachButDieWithParent(SceneObject& object) {
    if (!object.parent()) return;
    // The old parent must take note first, because SetParent cuts the link to it.
    object.parent()->GetOrAdd<DetachedChildren>()->children.emplace_back(&object);
    object.SetParent(nullptr);
}

}  // namespace quindle
