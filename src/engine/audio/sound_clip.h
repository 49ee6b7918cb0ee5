// A sound asset: mono 16-bit samples, which the cook renders from a recipe and stores as a WAV file.
#pragma once

#include <cstdint>

#include "engine/assets/assets.h"

namespace quindle {

class SoundClip : public Asset {
public:
    static AssetRef<SoundClip> Load(const AssetData& data);
    // The file that Load reads, from samples in -1..1.
    static std::string Encode(std::span<const float> samples, int sampleRate);

    // In seconds.
    float length() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }

    std::vector<std::int16_t> samples;
    int sampleRate = 1;
};

}  // namespace quindle
