#include "engine/audio/sound_source.h"

#include "engine/audio/sound_device.h"

namespace quindle {
namespace {

// Beyond this the oldest one-shot of a source makes way.
constexpr size_t kMostShots = 16;

std::vector<SoundListener*> listeners;

}  // namespace

REGISTER_COMPONENT(SoundSource);
REGISTER_COMPONENT(SoundListener);

void SoundListener::OnEnable() {
    listeners.push_back(this);
}
void SoundListener::OnDisable() {
    std::erase(listeners, this);
}

SoundSource::SoundSource() = default;
SoundSource::~SoundSource() = default;

void SoundSource::Describe(Fields& fields) {
    FIELDS(clip, volume, pitch, loop, mute, playOnEnable, group, spatialBlend, range);
}

void SoundSource::OnEnable() {
    if (playOnEnable) Play();
}

void SoundSource::PlayDelayed(float seconds) {
    if (!clip || !IsRunning()) return;
    if (!std::exchange(_timeWasSet, false)) _time = 0;
    _voice.reset();
    _delay = seconds;
    _state = State::Delayed;
    if (seconds <= 0) AdvanceClip(0);
}

void SoundSource::PlayOneShot(const AssetRef<SoundClip>& shot, float volumeScale) {
    if (!shot || !IsRunning()) return;
    if (_shots.size() == kMostShots) _shots.erase(_shots.begin());
    _shots.push_back({std::make_unique<Voice>(shot), volumeScale, pitch, shot->length()});
    Tune(*_shots.back().voice, volumeScale, pitch);
    _shots.back().voice->Start(0);
    onPlayed(*shot, mute ? 0 : volume * volumeScale);
}

void SoundSource::Stop() {
    _state = State::Stopped;
    _time = 0;
    _voice.reset();
    _shots.clear();
}

void SoundSource::Pause() {
    if (_state != State::Playing) return;
    _state = State::Paused;
    _voice.reset();
}

void SoundSource::Resume() {
    if (_state == State::Paused && clip) StartVoice();
}

void SoundSource::SetTime(float seconds) {
    _time = std::max(seconds, 0.0f);
    _timeWasSet = true;
    if (_state == State::Playing && clip) StartVoice();
}

void SoundSource::StartVoice() {
    _state = State::Playing;
    _voice = std::make_unique<Voice>(clip);
    _voice->SetLooping(loop);
    Tune(*_voice, 1, pitch);
    _voice->Start(_time);
}

void SoundSource::OnAfterMovement() {
    const float delta = SoundDevice::isPaused() ? 0 : Time::RealDelta();
    AdvanceClip(delta);
    for (Shot& shot : _shots) {
        shot.timeLeft -= delta * shot.pitch;
        Tune(*shot.voice, shot.volumeScale, shot.pitch);
    }
    std::erase_if(_shots, [](const Shot& shot) { return shot.timeLeft <= 0 && !shot.voice->IsAudible(); });
}

void SoundSource::AdvanceClip(float delta) {
    if (_state == State::Delayed && clip && (_delay -= delta) <= 0) {
        StartVoice();
        onPlayed(*clip, mute ? 0 : volume);
    } else if (_state == State::Playing) {
        _timeWasSet = false;
        _time += delta * pitch;
        const float length = _voice->clip().length();
        if (loop) _time = Wrap(_time, length);
        _voice->SetLooping(loop);
        Tune(*_voice, 1, pitch);
        if (!loop && _time >= length && !_voice->IsAudible()) {
            _state = State::Stopped;
            _time = 0;
            _voice.reset();
        }
    }
}

SoundSource::Hearing SoundSource::Heard() const {
    Hearing hearing{mute ? 0 : volume * SoundDevice::GroupVolume(group), 0};
    if (spatialBlend > 0 && !listeners.empty()) {
        const SceneObject& ear = *listeners.back()->object();
        const Vec3 away = Position() - ear.Position();
        hearing.gain *= 1 - Clamp01(spatialBlend) * InverseLerp(range.x, range.y, Length(away));
        hearing.pan = Clamp01(spatialBlend) * glm::dot(away, ear.Right()) / std::max({Length(away), range.x, 1.0f});
    }
    return hearing;
}

void SoundSource::Tune(Voice& voice, float volumeScale, float voicePitch) const {
    const Hearing hearing = Heard();
    voice.Tune(hearing.gain * volumeScale, voicePitch, hearing.pan);
}

}  // namespace quindle
