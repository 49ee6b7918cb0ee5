/*
 * Turns a guide request into a camera flight: DoGuide clears the previous one and, after an
 * optional delay, StartFlight places this object, takes the camera and joystick through Lock and
 * runs the tween. OnFlightComplete gives both back, except after SELF_TO_TARGET, where the lock
 * lasts until the next DoGuide or Cancel. A BACK_SELF straight after it keeps that lock, so the
 * view does not jump to the old shot in between.
 */
#include "game/businesses/guide/guide_cam_probe.h"

#include "engine/render/camera.h"
#include "foundation/base/msg_type.h"
#include "foundation/base/transform_extensions.h"
#include "game/park/avatar/park_player.h"
#include "toolkit/timers.h"

namespace quindle {
namespace {

constexpr float kMinDuration = 0.4f;
constexpr float kYoyoPause = 0.5f;

}  // namespace

REGISTER_COMPONENT(GuideCamProbe);

bool GuideCamProbe::IsTargetInScreen(Vec3 target) {
    if (!Camera::main()) return false;
    const Vec3 seen = Camera::main()->WorldToViewport(target);
    const Vec4& limit = RATIO_4_SCREEN_LIMIT;
    // Viewport y grows upwards while the limit counts from the top: y 0.7 becomes 0.3, inside the
    // band from 0.2 to 0.8, and y 0.9 becomes 0.1, outside.
    const float fromTop = 1 - seen.y;
    return seen.x >= limit.x && seen.x < limit.x + limit.z && fromTop >= limit.y && fromTop < limit.y + limit.w;
}

void GuideCamProbe::DoGuide(CameraGuideType type, Vec3 target, float customDelay, bool inScreenCheck) {
    // Both types are set before isReturning() reads them; otherwise it would judge the previous
    // request.
    _preType = std::exchange(_curType, type);
    if (!isReturning()) Cancel();
    _flight.Kill();
    _target = target;
    _checksInScreen = inScreenCheck;
    _hasGuided = false;

    ui::Timers::inst()->Remove({this, &GuideCamProbe::StartFlight});
    const float delay = customDelay == kOwnDelay ? _delay : customDelay;
    if (delay > 0) {
        ui::Timers::inst()->Add(delay, 1, {this, &GuideCamProbe::StartFlight});
    } else {
        StartFlight();
    }
}

void GuideCamProbe::Cancel() {
    ui::Timers::inst()->Remove({this, &GuideCamProbe::StartFlight});
    _flight.Kill();
    Unlock();
}

bool GuideCamProbe::isReturning() const {
    return _preType == CameraGuideType::SELF_TO_TARGET && _curType == CameraGuideType::BACK_SELF;
}

void GuideCamProbe::StartFlight() {
    // A camera parked at the target always sees it, and must come home all the same.
    if (_checksInScreen && !_isLocked && IsTargetInScreen(_target)) {
        _hasGuided = true;
        return;
    }
    SyncGlobalPosAndFacing(object(), ParkPlayerCenter::inst()->worker());
    Vec3 from = Position(), to = _target;
    if (_curType == CameraGuideType::BACK_SELF) std::swap(from, to);
    object()->SetPosition(from);
    Lock();

    // At the default speed of 10 and maximum of 2, 12 units take 1.2 seconds, 30 are cut to 2 and
    // 1 is raised to 0.4. The minimum is applied last, so it also beats a smaller _maxDuration.
    const float duration = std::max(std::min(Length(to - from) / _speed, _maxDuration), kMinDuration);
    _flight = Tweens::Sequence(this).Append(Tweens::Move(object(), to, duration).SetEase(_ease));
    if (_curType == CameraGuideType::YOYO) {
        _flight.AppendInterval(kYoyoPause).Append(Tweens::Move(object(), from, duration).SetEase(_ease));
    }
    _flight.OnComplete({this, &GuideCamProbe::OnFlightComplete});
    MsgType::CAMERA_GUIDE_CHANGE(true);
}

void GuideCamProbe::OnFlightComplete() {
    _hasGuided = true;
    if (_curType != CameraGuideType::SELF_TO_TARGET) Unlock();
    MsgType::CAMERA_GUIDE_CHANGE(false);
}

void GuideCamProbe::Lock() {
    _isLocked = true;
    ParkPlayer::inst()->LockJoystick(BreakJoyStickType::GUIDE);
    CineMaster* cine = CineMaster::inst();
    // On the way back, the shot from before the outward flight is the one to return to.
    if (cine->curCamera() != CineCameraId::GUIDE) _cachedCamera = cine->curCamera();
    cine->Change(CineCameraId::GUIDE);
}

void GuideCamProbe::Unlock() {
    // Cancel also comes here when nothing is locked; the camera and the joystick must then stay
    // untouched.
    if (!std::exchange(_isLocked, false)) return;
    ParkPlayer::inst()->UnlockJoystick(BreakJoyStickType::GUIDE);
    CineMaster* cine = CineMaster::inst();
    // If something else has switched the camera meanwhile, its choice stands.
    if (cine->curCamera() == CineCameraId::GUIDE) cine->Change(_cachedCamera);
}

}  // namespace quindle
