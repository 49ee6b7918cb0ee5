/*
 * Places the rig at the target's position plus a resting offset plus a zoom offset, while zoomers
 * tween the zoom offset. CamFollower::Zooming stops the current zoomer before it starts the next,
 * so that two do not write the same fields; calling CamZoomer::Zooming directly skips that step.
 */
#include "foundation/motion/cam_follower.h"

#include "foundation/base/transform_extensions.h"

namespace quindle {
namespace {

constexpr float kRetargetSmoothTime = 0.2f;

}  // namespace

REGISTER_COMPONENT(CamZoomer);
REGISTER_COMPONENT(CamFollower);

CamZoomer* CamZoomer::Zeroer(Ease ease, float dur) {
    auto* zoomer = SceneObject::Create("Zeroer")->Add<CamZoomer>();
    zoomer->ease = ease;
    zoomer->dur = dur;
    return zoomer;
}

void CamZoomer::Zooming(CamFollower* cam) {
    Stop();
    if (tlTgt) {
        cam->player = tlTgt;
        cam->offsetStandPos = Vec3(0);
        cam->smoothZoomingSpeed = kRetargetSmoothTime;
    }
    if (_zeroOffset) cam->offsetStandPos = cam->offsetStandRotate = Vec3(0);
    // Both tweens start from the rig's present zoom offsets, so a zoom cut off halfway is
    // continued from there.
    _twZoomingPos =
        Tweens::Vector(cam, cam->posZooming, pos, dur, [cam](Vec3 v) { cam->posZooming = v; }).SetEase(ease);
    _twZoomingRot =
        Tweens::Vector(cam, cam->rotZooming, rot, dur, [cam](Vec3 v) { cam->rotZooming = v; }).SetEase(ease);
}

void CamZoomer::Stop() {
    _twZoomingPos.Kill();
    _twZoomingRot.Kill();
}

void CamFollower::Describe(Fields& fields) {
    FIELDS(player, isFollower, useHandleFollow, offsetStandPos, offsetStandRotate, posZooming, rotZooming,
           smoothZoomingSpeed);
    SingletonMonoBase::Describe(fields);
}

void CamFollower::OnAfterMovement() {
    if (!useHandleFollow) Following();
}

void CamFollower::Following() {
    if (!isFollower || !player) return;
    Vec3 position = player->Position() + offsetStandPos + posZooming;
    // Only the position is smoothed; the rotation below is set at once.
    if (smoothZoomingSpeed > 0)
        position = SmoothDamp(Position(), position, smoothVelocity, smoothZoomingSpeed, Time::Delta());
    object()->SetPose(position, FromEuler(offsetStandRotate + rotZooming));
}

void CamFollower::Zooming(CamZoomer* zoomer) {
    // Asking for the current zoomer again does not restart it. Null stops it and leaves the
    // offsets where they are.
    if (zoomer == _curZoomer) return;
    if (_curZoomer) _curZoomer->Stop();
    _curZoomer = zoomer;
    if (zoomer) zoomer->Zooming(this);
}

void CamFollower::SyncCam2Zooming(const SceneObject* tfCam) {
    SyncGlobalPosAndFacing(object(), tfCam);
    offsetStandPos = offsetStandRotate = Vec3(0);
    // Needs a player. With the target at x 2 and the camera at x 5 this gives 3, which Following
    // adds back to 5.
    posZooming = tfCam->Position() - player->Position();
    rotZooming = tfCam->Euler();
}

}  // namespace quindle
