// The park's sounds of place: each plays only while the avatar is near, and all are silent outside the park.
#pragma once

#include "foundation/sound/audio_source_probe.h"

namespace quindle {

// Its whole object is hidden while the park's sound is off, so it must have an object to itself.
class ParkSoundProbe : public ZenkAudioSourceProbe {
public:
    static void EnableSound(bool enabled);

    void OnWake() override;
    void OnEnable() override;
    void OnDestroy() override;

protected:
    SceneObject* FetchListener() override;

private:
    static inline std::vector<SceneObject*> _lstParkSoundProbeObj;
    static inline bool _enableSound = false;
};

// Grows louder with the tourists inside its trigger.
class CrowdSoundProbe : public ParkSoundProbe {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnDisable() override;
    void OnAfterMovement() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void UpdateVolume();

    // The counts at which it begins to be heard, and is at its loudest.
    Vec2i _rangePeopleCnt{5, 25};
    float _maxVolum = 1;
    std::vector<Ref<Collider>> _peopleIn;
};

// The tourists' cheers and giggles, one at a time and only from the middle of the screen.
class EmojiSoundProbe : public ZenkAudioSourceProbe {
public:
    static EmojiSoundProbe* inst() { return _inst; }

    void PlayInView(const SceneObject* source);

    void Describe(Fields& fields) override;
    void OnWake() override;

protected:
    SceneObject* FetchListener() override { return object(); }

private:
    static inline Ref<EmojiSoundProbe> _inst;

    std::vector<AssetRef<SoundClip>> _ac;
    // The pause after a sound is once to twice this.
    float _cd = 1;
    float _playCD = 0;
    int _lastRdmIdx = -1;
};

// Restarts a sound whenever a collider tagged "Sound" passes.
class OneTimeSoundEffect : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_audioSource, _delay); }
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<SoundSource> _audioSource;
    float _delay = 0;
};

class BusEngineSoundProbe : public ZenkAudioSourceProbe {
public:
    // Sets the pitch.
    void UpdateSpeed(float speed);

    void Describe(Fields& fields) override;

protected:
    SceneObject* FetchListener() override { return object(); }

private:
    Vec2 _rangePitch{1, 2};
    Vec2 _rangeSpeed{0, 30};
};

}  // namespace quindle
