// The game's music and effect player, and the three saved switches: effects, music and vibration. A switch is stored
// as 1 when it is off. Effects that many objects may trigger at once go through SoundCache.
#pragma once

#include "engine/audio/sound_source.h"
#include "foundation/base/singleton.h"

namespace quindle {

class SoundTool : public SingletonBase<SoundTool> {
public:
    // Effects do nothing while they are muted, or for a null clip.
    void PlaySoundEffect(const AssetRef<SoundClip>& clip, bool loop = false);
    void PlaySoundEffect(const std::string& path, bool loop = false);
    void PlayOneShot(const AssetRef<SoundClip>& clip, float volumeScale = 1);
    void StopSoundEffect() { _asSfx->Stop(); }

    // Muted music plays on unheard.
    void PlayBGM(const AssetRef<SoundClip>& clip, float volume = 1);
    void PlayBGM(const std::string& path, float volume, bool isAysnc);
    void StopBGM() { _asMusic->Stop(); }
    void PauseBGM() { _asMusic->Pause(); }
    void UnPauseBGM() { _asMusic->Resume(); }

    bool sfxMute() const { return _asSfx->mute; }
    bool musicMute() const { return _asMusic->mute; }
    bool vibrateMute() const { return _vibrateMute; }
    bool IsMute() const { return sfxMute() && musicMute(); }
    void SetSfxMute(bool mute);
    void SetMusicMute(bool mute);
    void SetVibrateMute(bool mute);
    void SwitchSfxMute() { SetSfxMute(!sfxMute()); }
    void SwitchMusixMute() { SetMusicMute(!musicMute()); }
    void SwitchVibrateMute() { SetVibrateMute(!vibrateMute()); }
    // Effects and music both: the settings' sound button.
    void SwitchMute();

    MixerGroup sfxMixer() const { return _asSfx->group; }
    MixerGroup musicMixer() const { return _asMusic->group; }
    void SetSfxMixer(MixerGroup group) { _asSfx->group = group; }
    void SetMusicMixer(MixerGroup group) { _asMusic->group = group; }
    // The pitch of both sources.
    void SetTimeScale(float timeScale) { _asSfx->pitch = _asMusic->pitch = timeScale; }
    void SetSpatialBlend(float spatialBlend) { _asMusic->spatialBlend = spatialBlend; }

    // The effect source's own clip.
    bool SoundPlaying() const { return _asSfx->IsPlaying(); }
    void LoopSound(const std::string& path) { PlaySoundEffect(path, true); }
    void PlaySound(const AssetRef<SoundClip>& clip);
    void CloseSound();

    // Clips by id. Of the long form's arguments only the mean of the two volumes counts.
    int LoadSound(const std::string& name, std::string_view format = {});
    void PlaySound(int id, float volume = 1);
    void PlaySound(int id, float leftVolume, float rightVolume, int priority, int loop, float rate);
    void UnloadSound(int id) { audioDic.erase(id); }

private:
    friend class SingletonBase<SoundTool>;
    SoundTool();

    Ref<SoundSource> _asMusic;
    Ref<SoundSource> _asSfx;
    bool _vibrateMute = false;
    std::map<int, AssetRef<SoundClip>> audioDic;
};

}  // namespace quindle
