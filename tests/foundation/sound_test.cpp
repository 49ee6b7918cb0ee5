/*
 * Checks that sounds and vibrations are thinned out, muted and resumed as the saved switches and
 * the listener's distance demand. Observers on the sound source and the device record what really
 * comes out, which is compared with what was asked for.
 */
#include "engine/platform/device.h"
#include "engine/storage/prefs.h"
#include "foundation/sound/sound_cache.h"
#include "foundation/sound/sound_tool.h"
#include "foundation/sound/vibrate_util.h"
#include "support/test_world.h"

namespace quindle {
namespace {

AssetRef<SoundClip> TenSecondClip() {
    auto clip = std::make_shared<SoundClip>();
    clip->samples.resize(10);
    return clip;
}

TEST(SoundCache, KeepsAClipFromPilingUp) {
    // Static, so the listener can reach it without a capture; the test does not remove that
    // listener at its end.
    static int plays = 0;
    SoundSource::onPlayed.Add([](const SoundClip&, float) { ++plays; });
    const auto clip = TenSecondClip();
    const auto playsIn45Frames = [&](float interval) {
        plays = 0;
        for (int frame = 0; frame < 45; ++frame) {
            for (int i = 0; i < 10; ++i) SoundCache::PlayOneShotIntv(clip, 1, interval);
            // Called by hand to mark the end of the frame for the cache.
            SoundCache::OnExitFrame();
            RunFrames();
        }
        return plays;
    };
    // Of 450 requests 15 are heard, one in three frames, even when the caller sets no interval of
    // its own.
    EXPECT_EQ(playsIn45Frames(0), 15);
    EXPECT_THAT(playsIn45Frames(0.24f), ::testing::AnyOf(4, 5));
    SoundTool::inst()->SwitchMute();
    EXPECT_EQ(playsIn45Frames(0), 0);
    EXPECT_EQ(Prefs::GetInt("sfx_mute"), 1);
}

TEST(SoundProbe, ResumesInRangeAndFollowsTheSavedMusicSwitch) {
    // Saved before the source is spawned: it has to start muted and yet run, so that switching the
    // music on finds it playing.
    Prefs::SetInt("music_mute", 1);
    SceneObject* camera = Spawn(R"({"Camera": {}})");
    auto* source = Spawn(R"({"SoundSource": {"loop": true}, "ZenkAudioSourceProbe": 5})")->Get<SoundSource>();
    source->clip = TenSecondClip();
    RunSeconds(2);
    EXPECT_TRUE(source->IsPlaying() && source->mute);
    SoundTool::inst()->SwitchMusixMute();
    EXPECT_FALSE(source->mute);

    // The probe's range is 5, so 6 is out of it and 4 is within.
    camera->SetPosition({6, 0, 0});
    RunSeconds(3);
    EXPECT_FALSE(source->IsPlaying());
    camera->SetPosition({4, 0, 0});
    RunSeconds(1);
    // Two seconds before leaving and one after returning: the three spent out of range do not move
    // the clip on.
    EXPECT_NEAR(source->time(), 3, 0.1f);
}

TEST(Vibration, AFramesRequestsBecomeOneImpact) {
    std::string felt;
    Device::SetObserver([&](auto, auto, std::string_view type) { felt += type; });
    Spawn(R"({"VibrateSmoother": {}})");
    const auto feltAfter = [&](int requests) {
        for (int i = 0; i < requests; ++i) VibrateUtil::Play();
        RunFrames();
        // Hands over what was felt and empties the record for the next frame.
        return std::exchange(felt, "");
    };
    EXPECT_EQ(feltAfter(3), "medium");
    EXPECT_EQ(feltAfter(1), "light");
    VibrateUtil::mute = true;
    // Nothing is felt while muted; the impact comes after the switch is off again, in a frame
    // without any new request.
    VibrateUtil::PlayVibrateSwitch();
    EXPECT_EQ(feltAfter(1), "");
    VibrateUtil::mute = false;
    EXPECT_EQ(feltAfter(0), "medium");
}

}  // namespace
}  // namespace quindle
