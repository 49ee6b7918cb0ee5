/*
 * Small props animate themselves through tweens or a frame step, and variant props pick which of
 * several objects to show. The skewers share one static tween and angle, which keeps them in step,
 * whereas the shaker and the fader own their tweens and restart them each time they are enabled.
 */
#include "game/bus_run/props/self_running_props.h"

#include "engine/core/random.h"

namespace quindle {
namespace {

constexpr float kPopSeconds = 0.33f;
constexpr float kSkewerTurnSeconds = 1.5f;

}  // namespace

REGISTER_COMPONENT(AutoShaker);
REGISTER_COMPONENT(AutoBackFader);
REGISTER_COMPONENT(SkewerAutoRoller);
REGISTER_COMPONENT(VariantRdmBase);
REGISTER_COMPONENT(ChildVariant);

// Starts at _range.y and swings to _range.x in _dur seconds, then back. The old tween is killed
// first, or two would drive the same rotation after a second enabling.
void AutoShaker::OnEnable() {
    object()->SetLocalRotation(AngleAxis(_range.y, kForward));
    _tlShaker.Kill();
    _tlShaker = Tweens::LocalRotate(object(), AngleAxis(_range.x, kForward), _dur);
    _tlShaker.SetEase(Ease::Linear).SetLoops(Tween::kForever, Looping::Yoyo);
}

void AutoBackFader::OnEnable() {
    // A scale that the last showing left behind, part way or at nothing, is not the one to pop up to.
    const bool isOwnScale = _tlFade.IsActive() || object()->LocalScale() == Vec3(0);
    // The flag is true for a left-over scale, and _targetValue then stays as it was. It has to be
    // worked out before the tweens are killed below.
    if (!isOwnScale) _targetValue = object()->LocalScale();
    _tlPop.Kill();
    _tlFade.Kill();
    object()->SetLocalScale(0);
    _tlPop = Tweens::Scale(object(), _targetValue, kPopSeconds).SetEase(Ease::OutBack);
    // The delay counts from the showing, not from the end of the pop. With a _duration of 1 the
    // prop is full size at 0.33 s, starts to shrink at 1 s and is gone at 1.33 s.
    _tlFade = Tweens::Scale(object(), 0, kPopSeconds).SetEase(Ease::InBack).SetDelay(_duration);
}

void SkewerAutoRoller::OnFrame() {
    if (_isRolling) object()->SetRotation(_curRotValue);
}

// The first roller starts the shared tween and later ones join it. Stopping one ends just its own
// copying of the angle, so it jumps back into step when it rolls again.
void SkewerAutoRoller::Rolling(bool rolling) {
    _isRolling = rolling;
    if (!rolling || _tlSharedMover) return;
    _tlSharedMover =
        Tweens::Value(nullptr, 0, 360, kSkewerTurnSeconds, [](float yaw) { _curRotValue = FromEuler(0, yaw, 0); });
    _tlSharedMover.SetEase(Ease::Linear).SetLoops(Tween::kForever);
}

// The index passed in is overwritten at once. Null entries are skipped, so nothing shows if the
// chosen one is null.
void VariantRdmBase::ValidateObject(int selectedIndex, std::span<const Ref<SceneObject>> objects) const {
    selectedIndex = RandomIdx(static_cast<int>(objects.size()));
    for (int i = 0; i < std::ssize(objects); ++i) {
        if (objects[i]) objects[i]->SetActive(i == selectedIndex);
    }
}

// The random draw may pick the first variant as well: with _useRandom at 0.2 and 4 variants, the
// first shows with a chance of 0.8 + 0.05 = 0.85.
int VariantRdmBase::RandomIdx(int totalCnt) const {
    return Random::Value() < _useRandom ? Random::Range(0, totalCnt) : 0;
}

void ChildVariant::OnStart() {
    const auto& children = object()->children();
    ValidateObject(0, std::vector<Ref<SceneObject>>(children.begin(), children.end()));
}

}  // namespace quindle
