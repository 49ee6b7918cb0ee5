/*
 * Runs game time forward and checks what a sound source reports, so the timing and hearing tests
 * open no device of their own. Hum makes their clips by encoding generated samples and loading
 * them back, the same path that the cut file must fail on. One test opens a real device on a null
 * output to follow a voice past its closing. The last goes through the packed and listed sounds
 * and measures each with Peak.
 */
#include <cstdlib>

#include "engine/assets/asset_pack.h"
#include "engine/assets/files.h"
#include "engine/audio/sound_device.h"
#include "support/test_world.h"

namespace quindle {
namespace {

// A constant level of half scale, not a wave: 3 seconds give 24,000 equal samples.
AssetRef<SoundClip> Hum(float seconds) {
    constexpr int kRate = 8000;
    return SoundClip::Load({"", SoundClip::Encode(std::vector(static_cast<size_t>(seconds * kRate), 0.5f), kRate)});
}

// The clip must hold at least one sample, as minmax has no answer for an empty range. The negation
// is done in int, so a 16-bit low of -32768 gives 32768 and does not overflow.
float Peak(const SoundClip& clip) {
    const auto [low, high] = std::ranges::minmax(clip.samples);
    return static_cast<float>(std::max<int>(-low, high)) / INT16_MAX;
}

TEST(SoundSource, KeepsTimeWithoutADevice) {
    SoundSource* source = Spawn(R"({"SoundSource": {"pitch": 2, "loop": true}})")->Get<SoundSource>();
    source->clip = Hum(3);
    source->SetTime(2);
    source->Play();
    RunSeconds(1);
    source->Pause();
    RunSeconds(1);
    // From 2 s, one second at pitch 2 leads to 4, which wraps in the 3 s clip to 1; the paused
    // second adds nothing.
    EXPECT_NEAR(source->time(), 1, 0.01f);

    source->Resume();
    source->loop = false;
    // The 2 s left of the clip last 1 s at pitch 2: still playing after 0.9, over after 1.1.
    RunSeconds(0.9f);
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(source->IsPlaying());

    source->PlayDelayed(1);
    RunSeconds(0.9f);
    EXPECT_FALSE(source->IsPlaying());
    RunSeconds(0.2f);
    EXPECT_TRUE(source->IsPlaying());
    source->PlayOneShot(Hum(1));
    source->object()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(SoundSource, FadesWithDistanceBetweenItsRangeAndPansToTheSideOfTheEar) {
    Spawn(R"({"at": [0, 0, 0], "turn": [0, 90, 0], "SoundListener": {}})");
    SoundSource* source =
        Spawn(R"({"SoundSource": {"spatialBlend": 1, "range": [5, 25], "volume": 0.5}})")->Get<SoundSource>();
    // The ear looks along +x, so its right is -z.
    const struct {
        Vec3 at;
        float gain, pan;
    } cases[] = {{{3, 0, 0}, 0.5f, 0}, {{0, 0, -15}, 0.25f, 1}, {{0, 0, 15}, 0.25f, -1}, {{40, 0, 0}, 0, 0}};
    // At 15, midway between 5 and 25, half of the volume 0.5 is left: 0.25.
    for (const auto& [at, gain, pan] : cases) {
        source->object()->SetPosition(at);
        EXPECT_NEAR(source->Heard().gain, gain, 0.001f) << at.x << ", " << at.z;
        EXPECT_NEAR(source->Heard().pan, pan, 0.001f) << at.x << ", " << at.z;
    }
    // The source still stands at x = 40, out of range, so a gain of 0.5 shows that distance no
    // longer counts.
    source->spatialBlend = 0;
    EXPECT_NEAR(source->Heard().gain, 0.5f, 0.001f);
    source->group = MixerGroup::Music;
    EXPECT_LT(source->Heard().gain, 0.5f);
    source->mute = true;
    EXPECT_EQ(source->Heard().gain, 0);
}

TEST(SoundDevice, PlaysAVoiceAndSurvivesClosingUnderIt) {
    // OpenAL Soft looks at this when it starts up, so it has to be set before the device is
    // opened.
    setenv("ALSOFT_DRIVERS", "null", 1);
    ASSERT_TRUE(SoundDevice::Open());
    Voice voice(Hum(60));
    EXPECT_FALSE(voice.IsAudible());
    voice.Start(1);
    EXPECT_TRUE(voice.IsAudible());
    // The voice is destroyed after this, at the end of the test, so its destructor meets a closed
    // device.
    SoundDevice::Close();
    EXPECT_FALSE(voice.IsAudible());
}

TEST(SoundClip, RefusesACutFile) {
    const std::string bytes = SoundClip::Encode(std::vector(100, 0.0f), 8000);
    EXPECT_THROW(SoundClip::Load({"", bytes.substr(0, bytes.size() - 2)}), ContentError);
}

TEST(CookedSounds, AreAudibleAndNeverClipAndTheMusicLoopsWithoutASeam) {
    AssetPack effects(*ReadFile(Assets::Folder() / "EmbedAssets/base_mzc"));
    ASSERT_EQ(effects.AssetCount(), 16);
    std::vector<AssetRef<SoundClip>> clips = {Assets::Require<SoundClip>("Sound/button_click")};
    for (int i = 0; i < effects.AssetCount(); ++i) clips.push_back(effects.Load<SoundClip>(std::to_string(i)));
    for (const std::string& path : Assets::List("sounds/")) clips.push_back(Assets::Require<SoundClip>(path));
    for (const auto& clip : clips) {
        EXPECT_THAT(Peak(*clip), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.9f))) << clip->path;
    }
    for (const char* path : {"sounds/music/park", "sounds/music/bus_run"}) {
        const auto music = Assets::Require<SoundClip>(path);
        EXPECT_GE(music->length(), 30);
        // A jump from the last sample to the first would click at every loop; 600 is under 2% of
        // full scale.
        EXPECT_NEAR(music->samples.front(), music->samples.back(), 600) << path;
    }
}

}  // namespace
}  // namespace quindle
