/*
 * Drives the park's sounds from the avatar's place, the crowd, the tourists' emotes and the bus's
 * speed. Park probes share one switch and one list of objects, through which EnableSound shows or
 * hides them together. They name the avatar as their listener, while the emote and engine probes
 * name their own object.
 */
#include "game/park/sound/park_sound_probes.h"

#include "engine/physics/collider.h"
#include "foundation/base/list_extensions.h"
#include "foundation/base/tags_and_layers.h"
#include "game/businesses/guide/guide_cam_probe.h"
#include "game/park/avatar/park_player.h"

namespace quindle {
namespace {

constexpr float kEmojiVolume = 0.5f;

}  // namespace

REGISTER_COMPONENT(ParkSoundProbe);
REGISTER_COMPONENT(CrowdSoundProbe);
REGISTER_COMPONENT(EmojiSoundProbe);
REGISTER_COMPONENT(OneTimeSoundEffect);
REGISTER_COMPONENT(BusEngineSoundProbe);

void ParkSoundProbe::EnableSound(bool enabled) {
    // The flag is kept as well as applied, because a probe that wakes later reads it in OnWake.
    _enableSound = enabled;
    for (SceneObject* probe : _lstParkSoundProbeObj) probe->SetActive(enabled);
}

void ParkSoundProbe::OnWake() {
    ZenkAudioSourceProbe::OnWake();
    // Listed before it may be hidden, so that EnableSound can find it and show it again.
    AddSole(_lstParkSoundProbeObj, object());
    object()->SetActive(_enableSound);
}

// Hiding stopped the sound, so the next check of the range has to start it again.
void ParkSoundProbe::OnEnable() {
    _isAudioActive = false;
}

void ParkSoundProbe::OnDestroy() {
    RemoveSole(_lstParkSoundProbeObj, object());
    ZenkAudioSourceProbe::OnDestroy();
}

SceneObject* ParkSoundProbe::FetchListener() {
    return ParkPlayer::inst() ? ParkPlayer::inst()->object() : nullptr;
}

void CrowdSoundProbe::Describe(Fields& fields) {
    ParkSoundProbe::Describe(fields);
    FIELDS(_rangePeopleCnt, _maxVolum);
}

void CrowdSoundProbe::OnStart() {
    ParkSoundProbe::OnStart();
    UpdateVolume();
}

// Everybody enters again when it is next shown.
void CrowdSoundProbe::OnDisable() {
    _peopleIn.clear();
}

// A tourist who goes back to the pool leaves without an exit.
void CrowdSoundProbe::OnAfterMovement() {
    ParkSoundProbe::OnAfterMovement();
    // This must come before the volume is set, or people who are gone would still be heard.
    // Entries and exits only change the list, and the volume follows here.
    std::erase_if(_peopleIn, [](const Ref<Collider>& person) { return !person || !person->IsRunning(); });
    UpdateVolume();
}

void CrowdSoundProbe::OnTriggerEnter(Collider& other) {
    if (other.object()->HasTag(ZenkTags::Tourist)) AddSole(_peopleIn, &other);
}

void CrowdSoundProbe::OnTriggerExit(Collider& other) {
    RemoveSole(_peopleIn, &other);
}

void CrowdSoundProbe::UpdateVolume() {
    const Vec2 range = _rangePeopleCnt;
    // With the default range of 5 to 25, 15 people are halfway and give half of _maxVolum.
    _audioSource->volume = _maxVolum * InverseLerp(range.x, range.y, static_cast<float>(_peopleIn.size()));
}

void EmojiSoundProbe::Describe(Fields& fields) {
    ZenkAudioSourceProbe::Describe(fields);
    FIELDS(_ac, _cd);
}

void EmojiSoundProbe::OnWake() {
    ZenkAudioSourceProbe::OnWake();
    _inst = this;
}

void EmojiSoundProbe::PlayInView(const SceneObject* source) {
    if (Time::Now() < _playCD || _ac.empty() || !_audioSource) return;
    // A source off the screen returns before the pause is set, so it does not delay the next
    // visible one.
    if (!GuideCamProbe::IsTargetInScreen(source->Position())) return;
    int index = Random::Index(_ac.size());
    // A repeat moves on to the next clip: with three clips, drawing 2 after 2 gives 0. A single
    // clip wraps to itself and does repeat.
    if (index == _lastRdmIdx) index = (index + 1) % static_cast<int>(_ac.size());
    _lastRdmIdx = index;
    _audioSource->PlayOneShot(_ac[index], kEmojiVolume);
    _playCD = Time::Now() + _cd + Random::Range(0.0f, _cd);
}

void OneTimeSoundEffect::OnTriggerEnter(Collider& other) {
    // A source that is not running is left alone, so this restarts a sound but cannot wake a
    // disabled source.
    if (!other.object()->HasTag(ZenkTags::Sound) || !_audioSource || !_audioSource->IsRunning()) return;
    _audioSource->Stop();
    _audioSource->PlayDelayed(_delay);
}

void BusEngineSoundProbe::Describe(Fields& fields) {
    ZenkAudioSourceProbe::Describe(fields);
    FIELDS(_rangePitch, _rangeSpeed);
}

void BusEngineSoundProbe::UpdateSpeed(float speed) {
    // With the default ranges, a speed of 15 is halfway from 0 to 30 and gives a pitch of 1.5.
    if (_audioSource)
        _audioSource->pitch = Lerp(_rangePitch.x, _rangePitch.y, InverseLerp(_rangeSpeed.x, _rangeSpeed.y, speed));
}

}  // namespace quindle
