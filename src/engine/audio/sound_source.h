// Plays a clip, and any number of one-shots over it. It keeps time with or without a sound device, so the game
// behaves the same when it is silent. Hiding or disabling it stops everything that it plays.
#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

namespace quindle {

enum class MixerGroup { Effects, Music };
ENUM_NAMES(MixerGroup, Effects, Music);

class Voice;

class SoundSource : public Component {
public:
    SoundSource();
    ~SoundSource() override;
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnAfterMovement() override;
    void OnDisable() override { Stop(); }

    // Plays `clip` from time(): from its start, unless SetTime has been called since it last played.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    // At the present pitch.
    void PlayOneShot(const AssetRef<SoundClip>& shot, float volumeScale = 1);
    // Stops the one-shots too, and rewinds.
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const { return _state == State::Playing || !_shots.empty(); }
    // Seconds into `clip`.
    float time() const { return _time; }
    void SetTime(float seconds);

    // These may be changed at any time; a new clip is heard from the next Play.
    AssetRef<SoundClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    MixerGroup group = MixerGroup::Effects;
    // 0 sounds the same everywhere; 1 is panned, and fades between the two distances of `range` from the listener.
    float spatialBlend = 0;
    Vec2 range{5, 30};

    // How loud the clip is heard, before any one-shot's own scale, and its pan from -1, left, to 1, right.
    struct Hearing {
        float gain, pan;
    };
    Hearing Heard() const;

    // Raised for every clip and one-shot that starts, with its volume: 0 when muted.
    static inline Delegate<void(const SoundClip&, float)> onPlayed;

private:
    enum class State { Stopped, Delayed, Playing, Paused };
    struct Shot {
        std::unique_ptr<Voice> voice;
        float volumeScale, pitch, timeLeft;
    };

    void StartVoice();
    void Tune(Voice& voice, float volumeScale, float voicePitch) const;
    void AdvanceClip(float delta);

    State _state = State::Stopped;
    float _time = 0;
    float _delay = 0;
    bool _timeWasSet = false;
    std::unique_ptr<Voice> _voice;
    std::vector<Shot> _shots;
};

// Where spatial sounds are heard from: the one enabled last. Without one, distance does not count.
class SoundListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace quindle
