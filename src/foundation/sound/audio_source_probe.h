// Plays its object's SoundSource only while the listener is near, resuming where it stopped, and follows the music
// switch. Subclasses call the base of each step they override.
#pragma once

#include "engine/audio/sound_source.h"

namespace quindle {

class ZenkAudioSourceProbe : public Component {
public:
    static void UpdateMute(bool isMute);

    void Describe(Fields& fields) override { FIELDS(_minActiveDistance, _silenceOnActive); }
    void Validate() const override;
    void OnWake() override;
    void OnStart() override;
    void OnAfterMovement() override { CheckRange(false); }
    void OnDestroy() override;

protected:
    virtual bool isMute() const;
    virtual AssetRef<SoundClip> FetchClip() { return nullptr; }
    // The main camera's object; null when there is none.
    virtual SceneObject* FetchListener();

    // The hearing radius.
    float _minActiveDistance = 20;
    // Coming into range enables the source without playing it.
    bool _silenceOnActive = false;
    Ref<SoundSource> _audioSource;
    Ref<SceneObject> _tfListener;
    // In range at the last check.
    bool _isAudioActive = false;

private:
    void CheckRange(bool force);
    void Activate();
    void Deactivate();

    static inline std::vector<ZenkAudioSourceProbe*> _lstProbe;
    float _begin = 0;
};

}  // namespace quindle
