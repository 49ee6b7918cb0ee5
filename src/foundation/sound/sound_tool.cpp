/*
 * Plays music and effects through two sources on one object that outlives scene loads. The mute
 * flags of effects and music live on those sources, and each setter updates the flag and the
 * stored switch together. Most effect calls end in PlayOneShot, which overlays sounds; looping
 * ones go through PlaySound, which takes over the effect source's own clip.
 */
#include "foundation/sound/sound_tool.h"

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "foundation/packs/asset_manager.h"
#include "foundation/saved/prefs_def.h"
#include "foundation/sound/audio_source_probe.h"

namespace quindle {
namespace {

// Saved as 0 or 1.
bool ReadSwitch(const char* key) {
    // Any stored value but 0 and 1 counts as 0, so a damaged switch leaves its sound or vibration
    // on.
    const int value = Prefs::GetInt(key);
    if (value != 0 && value != 1) Log::Warning("The saved {} is {}, which cannot be; using 0", key, value);
    return value == 1;
}

}  // namespace

SoundTool::SoundTool() {
    SceneObject* _soundGo = SceneObject::Create("Sound");
    Scene::KeepAcrossLoads(_soundGo);
    _asMusic = _soundGo->Add<SoundSource>();
    _asSfx = _soundGo->Add<SoundSource>();
    // The setters need both sources, so they come after the two Add calls. They also write the
    // value back, which replaces a damaged one with 0.
    SetSfxMute(ReadSwitch(PrefsDef::SFX_MUTE));
    SetMusicMute(ReadSwitch(PrefsDef::MUSIC_MUTE));
    _vibrateMute = ReadSwitch(PrefsDef::VIBRATE_MUTE);
}

void SoundTool::PlaySoundEffect(const AssetRef<SoundClip>& clip, bool loop) {
    if (sfxMute() || !clip) return;
    if (loop) {
        // The flag stays set on the shared source until CloseSound clears it; StopSoundEffect only
        // stops the sound.
        _asSfx->loop = true;
        PlaySound(clip);
    } else {
        PlayOneShot(clip);
    }
}

void SoundTool::PlaySoundEffect(const std::string& path, bool loop) {
    // Checked before the load, so that muted effects do not fetch their clip.
    if (!sfxMute()) PlaySoundEffect(AssetManager::LoadResource<SoundClip>(path), loop);
}

void SoundTool::PlayOneShot(const AssetRef<SoundClip>& clip, float volumeScale) {
    if (!sfxMute() && clip) _asSfx->PlayOneShot(clip, volumeScale);
}

void SoundTool::PlayBGM(const AssetRef<SoundClip>& clip, float volume) {
    _asMusic->Stop();
    _asMusic->clip = clip;
    _asMusic->loop = true;
    _asMusic->volume = volume;
    _asMusic->Play();
}

void SoundTool::PlayBGM(const std::string& path, float volume, bool isAysnc) {
    const auto play = [this, volume](const AssetRef<SoundClip>& clip) {
        // A clip that failed to load leaves the present music playing, whereas the direct overload
        // stops it first in any case.
        if (clip) PlayBGM(clip, volume);
    };
    AssetManager::LoadResource<SoundClip>(path, {this, play}, isAysnc);
}

void SoundTool::SetSfxMute(bool mute) {
    _asSfx->mute = mute;
    Prefs::SetInt(PrefsDef::SFX_MUTE, mute);
}

void SoundTool::SetMusicMute(bool mute) {
    _asMusic->mute = mute;
    // Probes have sources of their own, which the music source's flag does not reach.
    ZenkAudioSourceProbe::UpdateMute(mute);
    Prefs::SetInt(PrefsDef::MUSIC_MUTE, mute);
}

void SoundTool::SetVibrateMute(bool mute) {
    _vibrateMute = mute;
    Prefs::SetInt(PrefsDef::VIBRATE_MUTE, mute);
}

void SoundTool::SwitchMute() {
    // Each switch is flipped by itself, not set to a common value: with effects on and music
    // muted, the result is effects muted and music on.
    SwitchSfxMute();
    SwitchMusixMute();
}

void SoundTool::PlaySound(const AssetRef<SoundClip>& clip) {
    // Replaces whatever the effect source was playing as its own clip. Mute is not tested here,
    // but the source's flag still silences it.
    _asSfx->clip = clip;
    _asSfx->Play();
}

void SoundTool::CloseSound() {
    _asSfx->loop = false;
    _asSfx->Stop();
}

int SoundTool::LoadSound(const std::string& name, std::string_view) {
    // Loading the same name again in one run gives the same id and replaces the entry. std::hash
    // promises equal results only within one run, so an id must not be saved.
    const int id = static_cast<int>(std::hash<std::string>()(name));
    audioDic[id] = AssetManager::LoadResource<SoundClip>(name);
    return id;
}

void SoundTool::PlaySound(int id, float volume) {
    // An id that was not loaded, or has been unloaded, plays nothing.
    if (const auto loaded = audioDic.find(id); loaded != audioDic.end()) PlayOneShot(loaded->second, volume);
}

void SoundTool::PlaySound(int id, float leftVolume, float rightVolume, int, int, float) {
    // Volumes of 1 and 0.5 play at 0.75 on both sides.
    PlaySound(id, (leftVolume + rightVolume) / 2);
}

}  // namespace quindle
