/*
 * Keeps a running count of plays, which a call raises by 1 and a frame lowers by 0.1, and turns it
 * into the pitch. OnFrame also clears the flag that holds Play to one sound a frame.
 */
#include "game/bus_run/passengers/check_in_sound_probe.h"

#include "engine/audio/sound_source.h"

namespace quindle {
namespace {

constexpr float kPlaysForgottenPerFrame = 0.1f;

}  // namespace

REGISTER_COMPONENT(CheckInSoundProbe);

Ref<CheckInSoundProbe> CheckInSoundProbe::_inst;

void CheckInSoundProbe::Describe(Fields& fields) {
    ZenkAudioSourceProbe::Describe(fields);
    FIELDS(_ac, _rangePitch, _cntMax);
}

void CheckInSoundProbe::OnWake() {
    ZenkAudioSourceProbe::OnWake();
    _inst = this;
}

void CheckInSoundProbe::OnFrame() {
    _isPlayedThisUpdate = false;
    _cntPlayed = std::max(_cntPlayed - kPlaysForgottenPerFrame, 0.0f);
}

void CheckInSoundProbe::Play() {
    _cntPlayed += 1;
    if (std::exchange(_isPlayedThisUpdate, true) || !_audioSource) return;
    // With a _cntMax of 10, a count of 5 lands halfway along the range.
    _audioSource->pitch = Lerp(_rangePitch.x, _rangePitch.y, _cntMax > 0 ? _cntPlayed / _cntMax : 1);
    _audioSource->PlayOneShot(_ac);
}

}  // namespace quindle
