/*
 * Plays clips through OpenAL, and does without sound when no device can be opened. SoundDevice
 * holds the one device and context, which every Voice shares, and BufferOf uploads a clip once for
 * all its voices. Voices test IsOnDevice before they touch their source, so they may be made,
 * tuned and destroyed without a device.
 */
#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/platform/muted_libraries.h"

namespace quindle {
namespace {

// OpenAL refuses a pitch of zero or less.
constexpr float kLowestPitch = 0.01f;

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
bool devicePaused = false;
// Music sits under the effects.
constexpr float kGroupVolumes[] = {1, 0.6f};

// A clip's samples stay on the device for as long as the clip lives.
struct Buffer {
    // Weak, so that this list does not itself keep a clip alive.
    std::weak_ptr<SoundClip> clip;
    ALuint name;
};
std::vector<Buffer> buffers;

ALuint BufferOf(const AssetRef<SoundClip>& clip) {
    // Buffers of dead clips are deleted on the next call. No voice still plays from them: a voice
    // holds its clip, and its destructor deletes the source before the clip is released.
    std::erase_if(buffers, [](const Buffer& buffer) {
        if (buffer.clip.expired()) alDeleteBuffers(1, &buffer.name);
        return buffer.clip.expired();
    });
    const auto found = std::ranges::find(buffers, clip, [](const Buffer& buffer) { return buffer.clip.lock(); });
    if (found != buffers.end()) return found->name;

    ALuint name = 0;
    alGenBuffers(1, &name);
    const auto bytes = static_cast<ALsizei>(std::span(clip->samples).size_bytes());
    // The samples are copied to the device here, so later changes to the clip are not heard.
    alBufferData(name, AL_FORMAT_MONO16, clip->samples.data(), bytes, clip->sampleRate);
    buffers.push_back({clip, name});
    return name;
}

ALCdevice* OpenDefaultDevice() {
    const MutedLibraries muted("The sound system has stopped the game");
    return alcOpenDevice(nullptr);
}

}  // namespace

bool SoundDevice::Open() {
    if (context) return true;
    // The limiter keeps a pile of effects from clipping.
    constexpr ALCint kAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    device = OpenDefaultDevice();
    context = device ? alcCreateContext(device, kAttributes) : nullptr;
    if (!context || !alcMakeContextCurrent(context)) {
        Log::Info("There is no sound device: the game plays silently");
        // Also clears up after a half success, such as a device without a context.
        Close();
        return false;
    }
    // Turns off fading with distance, so that a voice's position sets its direction and its gain
    // alone sets the loudness.
    alDistanceModel(AL_NONE);
    return true;
}

void SoundDevice::Close() {
    buffers.clear();
    if (context) {
        // A context must not be current when it is destroyed, and the device goes after it. With
        // `context` null, voices that outlive the device do nothing.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(context, nullptr));
    }
    if (device) alcCloseDevice(std::exchange(device, nullptr));
}

void SoundDevice::SetPaused(bool paused) {
    // Remembered even without a device, so isPaused still answers with what was last set.
    devicePaused = paused;
    if (device) (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device);
}

bool SoundDevice::isPaused() {
    return devicePaused;
}
float SoundDevice::GroupVolume(MixerGroup group) {
    return kGroupVolumes[static_cast<int>(group)];
}
Voice::Voice(AssetRef<SoundClip> clip) : _clip(std::move(clip)) {
    if (context) alGenSources(1, &_source);
    if (IsOnDevice()) alSourcei(_source, AL_BUFFER, static_cast<ALint>(BufferOf(_clip)));
}

Voice::~Voice() {
    if (IsOnDevice()) alDeleteSources(1, &_source);
}

bool Voice::IsOnDevice() const {
    return context && _source != 0;
}

void Voice::Tune(float gain, float pitch, float pan) {
    if (!IsOnDevice()) return;
    alSourcef(_source, AL_GAIN, std::max(gain, 0.0f));
    alSourcef(_source, AL_PITCH, std::max(pitch, kLowestPitch));
    // The listener looks along -z, so a pan of 0 is straight ahead and 1 is 45 degrees to the
    // right.
    alSource3f(_source, AL_POSITION, pan, 0, -1);
}

void Voice::SetLooping(bool loop) {
    if (IsOnDevice()) alSourcei(_source, AL_LOOPING, loop);
}

void Voice::Start(float fromSeconds) {
    if (!IsOnDevice()) return;
    // Set before playing: the offset of a source at rest takes effect when it starts.
    alSourcef(_source, AL_SEC_OFFSET, fromSeconds);
    alSourcePlay(_source);
}

bool Voice::IsAudible() const {
    // Remains so without a device, which makes a silent voice count as finished.
    ALint state = AL_STOPPED;
    if (IsOnDevice()) alGetSourcei(_source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace quindle
