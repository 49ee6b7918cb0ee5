/*
 * Turns strokes of a pump handle into balloons for the store. Join shows the pump, and each Push
 * fetches a balloon if the outlet has none, moves the handle and inflates. A full balloon goes to
 * the store and is reported to the callback from Join, which Exit drops along with any unfinished
 * balloon.
 */
#include "game/businesses/balloon/pumper_swinger.h"

#include "foundation/base/transform_extensions.h"
#include "foundation/sound/sound_cache.h"
#include "foundation/sound/vibrate_util.h"
#include "game/businesses/balloon/balloon_floater.h"
#include "game/businesses/balloon/balloon_store.h"

namespace quindle {
namespace {

constexpr float kSoundInterval = 0.4f;

}  // namespace

REGISTER_COMPONENT(PumperSwinger);

void PumperSwinger::Describe(Fields& fields) {
    FIELDS(_rangeHandle, _tfHandle, _tfOutput, _ratio, _curPumpVolum);
    SingletonMonoBase::Describe(fields);
}

void PumperSwinger::Join(Action onBalloonMade) {
    _calleeBalloonMade = std::move(onBalloonMade);
    object()->SetActive(true);
    // The object must be active first, since Push ignores an inactive pump. A push of 0 puts a
    // balloon on the outlet without inflating it.
    Push(0);
}

void PumperSwinger::Exit() {
    _calleeBalloonMade = nullptr;
    object()->SetActive(false);
    if (BalloonFloater* unfinished = std::exchange(_objBalloon, nullptr)) unfinished->PutBack();
}

void PumperSwinger::Push(float delta) {
    if (!object()->IsActive()) return;
    if (!_objBalloon) AddBalloon();
    _ratio = Clamp01(_ratio + delta);
    SetLocalY(_tfHandle, Lerp(_rangeHandle.x, _rangeHandle.y, _ratio));
    PumpBalloon(delta);
}

void PumperSwinger::AddBalloon() {
    _objBalloon = BalloonFloater::Fetch(false, true);
    _objBalloon->object()->SetLocalScale(0);
    SyncGlobalPosAndFacing(_objBalloon->object(), _tfOutput);
    _curPumpVolum = 0;
}

void PumperSwinger::PumpBalloon(float delta) {
    if (delta >= 0) return;
    // Negative pushes worth four full strokes fill a balloon: a push of -0.5 adds 0.5 / 4 = 0.125.
    // What exceeds 1 is lost, not carried over.
    _curPumpVolum = Clamp01(_curPumpVolum - delta / PUSH_CNT_MAKE_ONE);
    _objBalloon->object()->SetLocalScale(_curPumpVolum);
    if (_curPumpVolum >= 1) HandOver();
    SoundCache::PlayOneShotIntv(SoundCache::balloonPumpPush, 1, kSoundInterval);
}

void PumperSwinger::HandOver() {
    VibrateUtil::PlayVibrateSwitch();
    // The member is cleared before the callback runs, so that an Exit from within it cannot put
    // back the balloon just handed over.
    BalloonFloater* full = std::exchange(_objBalloon, nullptr);
    BalloonStore::inst() ? BalloonStore::inst()->AddHandMakeBalloon(full) : full->PutBack();
    // A copy, because the last balloon's callback makes the pump exit.
    const Action onMade = _calleeBalloonMade;
    onMade();
    SoundCache::PlayOneShotIntv(SoundCache::balloonMakeOne, 1, kSoundInterval);
    VibrateUtil::Play();
}

}  // namespace quindle
