/*
 * Scales the ride's animator by a base speed times a multiplier, and plays both bounces through
 * one shared tween handle that eases the object's scale back to 1.
 */
#include "game/park/rides/rides_outlook.h"

#include "engine/animation/animator.h"

namespace quindle {
namespace {

constexpr float kPopUpSeconds = 0.5f;
constexpr float kBounceSeconds = 0.33f;
constexpr float kBounceScale = 0.8f;

}  // namespace

REGISTER_COMPONENT(RidesOutlook);

void RidesOutlook::Describe(Fields& fields) {
    FIELDS(_arrSits, _anmSpeed);
}

void RidesOutlook::OnStart() {
    _anmOutlook = object()->Get<Animator>();
    ValidateAnmSpeed();
}

void RidesOutlook::ChangeAnimSpeedMulti(float multi) {
    _speedMulti = multi;
    ValidateAnmSpeed();
}

void RidesOutlook::ValidateAnmSpeed() {
    if (_anmOutlook) _anmOutlook->SetSpeed(_speedMulti * _anmSpeed);
}

void RidesOutlook::PlayPopUp() {
    SpringFrom({1, 0, 1}, kPopUpSeconds).OnComplete({this, &RidesOutlook::OnPopUp});
}

void RidesOutlook::PlayBouncy() {
    SpringFrom(Vec3(kBounceScale), kBounceSeconds);
}

Tween RidesOutlook::SpringFrom(Vec3 scale, float seconds) {
    if (!curveRidesOutlookPop) return {};
    // The running spring is stopped first, so two tweens never drive the scale at once; the new
    // one starts from the given scale.
    _tlPopUp.Kill();
    object()->SetLocalScale(scale);
    return _tlPopUp = Tweens::Scale(object(), 1.f, seconds).SetEase(*curveRidesOutlookPop);
}

}  // namespace quindle
