// The sound card, through OpenAL. Until it is opened, and when there is none, voices are made and tuned as usual but
// nothing is heard.
#pragma once

#include "engine/audio/sound_source.h"

namespace quindle {

namespace SoundDevice {

// False, with a line in the log, when there is no device.
bool Open();
void Close();
// Holds every sound where it is, while the app is in the background.
void SetPaused(bool paused);
bool isPaused();

float GroupVolume(MixerGroup group);

}  // namespace SoundDevice

// One clip being played. Its sound source owns it.
class Voice {
public:
    explicit Voice(AssetRef<SoundClip> clip);
    Voice(const Voice&) = delete;
    ~Voice();

    const SoundClip& clip() const { return *_clip; }
    // Pan runs from -1, left, to 1, right.
    void Tune(float gain, float pitch, float pan);
    void SetLooping(bool loop);
    void Start(float fromSeconds);
    bool IsAudible() const;

private:
    bool IsOnDevice() const;

    AssetRef<SoundClip> _clip;
    unsigned _source = 0;
};

}  // namespace quindle
