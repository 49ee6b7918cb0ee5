// The blip of a passenger boarding or a star caught. Its pitch climbs while they follow each other quickly.
#pragma once

#include "foundation/sound/audio_source_probe.h"

namespace quindle {

class SoundClip;

class CheckInSoundProbe : public ZenkAudioSourceProbe {
public:
    static CheckInSoundProbe* inst() { return _inst; }

    void Describe(Fields& fields) override;
    void OnWake() override;
    void OnFrame() override;

    // It sounds at most once a frame, but every call lifts the pitch.
    void Play();

protected:
    // It is heard wherever the camera is.
    SceneObject* FetchListener() override { return object(); }

private:
    static Ref<CheckInSoundProbe> _inst;

    AssetRef<SoundClip> _ac;
    Vec2 _rangePitch{1};
    int _cntMax = 0;  // the plays that reach the highest pitch
    float _cntPlayed = 0;
    bool _isPlayedThisUpdate = false;
};

}  // namespace quindle
