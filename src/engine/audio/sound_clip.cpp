/*
 * Converts between sound clips and WAV files with one fixed 44-byte header. Encode writes the
 * header that WavHeader::For builds, and Load accepts a file only if its header equals the one For
 * builds from the file's size and sample rate.
 */
#include "engine/audio/sound_clip.h"

#include <bit>
#include <cstring>

namespace quindle {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are copied as they lie in memory");

// Copied to and from files as raw bytes, so the order and sizes of the fields are the file format.
// They leave no padding.
struct WavHeader {
    char riff[4] = {'R', 'I', 'F', 'F'};
    std::uint32_t bytesThatFollow = 0;
    char format[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatBytes = 16;
    std::uint16_t encoding = 1;
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 0;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t bytesPerSample = 2;
    std::uint16_t bitsPerSample = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    std::uint32_t dataBytes = 0;

    static WavHeader For(size_t sampleCount, std::uint32_t rate) {
        WavHeader header;
        header.sampleRate = rate;
        header.bytesPerSecond = rate * header.bytesPerSample;
        header.dataBytes = static_cast<std::uint32_t>(sampleCount * header.bytesPerSample);
        // Counts everything after this field: 100 samples make 200 data bytes, and 200 + 44 - 8
        // gives 236.
        header.bytesThatFollow = header.dataBytes + sizeof header - offsetof(WavHeader, format);
        return header;
    }
    bool operator==(const WavHeader&) const = default;
};

}  // namespace

AssetRef<SoundClip> SoundClip::Load(const AssetData& data) {
    WavHeader header;
    Require(data.bytes.size() > sizeof header, "it is not a sound");
    std::memcpy(&header, data.bytes.data(), sizeof header);
    const size_t count = (data.bytes.size() - sizeof header) / sizeof(std::int16_t);
    // One comparison refuses stereo, other encodings, further chunks and files cut short. It also
    // proves that dataBytes is twice `count`, so the copy below fits both buffers.
    Require(header.sampleRate > 0 && header == WavHeader::For(count, header.sampleRate), "it is not a sound");

    auto clip = std::make_shared<SoundClip>();
    clip->sampleRate = static_cast<int>(header.sampleRate);
    clip->samples.resize(count);
    std::memcpy(clip->samples.data(), data.bytes.data() + sizeof header, header.dataBytes);
    return clip;
}

std::string SoundClip::Encode(std::span<const float> samples, int sampleRate) {
    const WavHeader header = WavHeader::For(samples.size(), sampleRate);
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    for (float sample : samples) {
        // Clamping first keeps loud samples from overflowing: 1.5 becomes 32767 and -1 becomes
        // -32767.
        const auto level = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX));
        bytes.append(reinterpret_cast<const char*>(&level), sizeof level);
    }
    return bytes;
}

}  // namespace quindle
