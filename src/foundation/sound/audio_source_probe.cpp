/*
 * Keeps a list of probes from wake to destruction, so that one static call can pass the music
 * switch to all their sources. OnStart fetches the source, and from then on CheckRange compares
 * the distance to the listener after each movement step and acts only when the answer changes.
 */
#include "foundation/sound/audio_source_probe.h"

#include "engine/render/camera.h"
#include "foundation/base/list_extensions.h"
#include "foundation/sound/sound_tool.h"

namespace quindle {

REGISTER_COMPONENT(ZenkAudioSourceProbe);

void ZenkAudioSourceProbe::UpdateMute(bool isMute) {
    for (ZenkAudioSourceProbe* probe : _lstProbe) {
        // A probe joins the list in OnWake but has no source until OnStart, which then reads the
        // switch for itself.
        if (probe->_audioSource) probe->_audioSource->mute = isMute;
    }
}

void ZenkAudioSourceProbe::Validate() const {
    Require(object()->Get<SoundSource>(), "a sound probe needs a SoundSource on its object");
}

void ZenkAudioSourceProbe::OnWake() {
    AddSole(_lstProbe, this);
}

void ZenkAudioSourceProbe::OnStart() {
    _audioSource = object()->Get<SoundSource>();
    _audioSource->mute = isMute();
    // _isAudioActive starts as false, so without force a probe that begins out of range would see
    // no change and leave its source enabled.
    CheckRange(true);
}

void ZenkAudioSourceProbe::OnDestroy() {
    RemoveSole(_lstProbe, this);
}

bool ZenkAudioSourceProbe::isMute() const {
    return SoundTool::inst()->musicMute();
}

SceneObject* ZenkAudioSourceProbe::FetchListener() {
    return Camera::main() ? Camera::main()->object() : nullptr;
}

void ZenkAudioSourceProbe::CheckRange(bool force) {
    if (!_tfListener) _tfListener = FetchListener();
    // Comparing squares avoids a square root: a radius of 20 means a squared distance below 400.
    // Without a listener the probe counts as out of range.
    const bool inRange =
        _tfListener && SqrLength(_tfListener->Position() - Position()) < _minActiveDistance * _minActiveDistance;
    if (inRange == _isAudioActive && !force) return;
    _isAudioActive = inRange;
    if (inRange) {
        Activate();
    } else {
        Deactivate();
    }
}

void ZenkAudioSourceProbe::Activate() {
    _audioSource->SetEnabled(true);
    _audioSource->SetTime(_begin);
    if (!_silenceOnActive) _audioSource->Play();
}

void ZenkAudioSourceProbe::Deactivate() {
    // The position is read before Stop, so that Activate can resume from it.
    _begin = _audioSource->time();
    _audioSource->Stop();
    _audioSource->SetEnabled(false);
}

}  // namespace quindle
