/*
 * Spawns scenes from JSON, lets frames run and then reads what the probes did to a SoundSource,
 * either from its volume or from the onPlayed event.
 */
#include "game/park/sound/park_sound_probes.h"

#include "support/test_world.h"

namespace quindle {
namespace {

TEST(CrowdSoundProbe, FollowsTheTouristsInsideAlsoWhenTheyVanishOrTheParkIsLeft) {
    const auto* source = Spawn(R"({"CrowdSoundProbe": {"_rangePeopleCnt": [1, 5], "_maxVolum": 0.8}, "SoundSource": {},
                                 "BoxCollider": {"size": 20, "trigger": true}})")
                             ->Get<SoundSource>();
    EXPECT_FALSE(source->object()->IsActive());
    SceneObject* crowd =
        Spawn(R"({"children": [{"repeat": {"count": 3, "step": [2, 0, 0]}, "tag": "Tourist", "SphereCollider": {}}]})");
    for (const bool inPark : {true, false, true}) {
        ParkSoundProbe::EnableSound(inPark);
        RunFrames(2);
    }
    // Three tourists are halfway into the range 1 to 5, (3 - 1) / (5 - 1) = 0.5, and half of 0.8
    // is 0.4. With two left the share is 0.25, which gives 0.2.
    EXPECT_FLOAT_EQ(source->volume, 0.4f);
    crowd->children().front()->SetActive(false);
    RunFrames();
    EXPECT_FLOAT_EQ(source->volume, 0.2f);
}

TEST(EmojiSoundProbe, PlaysOneAtATimeInTurnAndOnlyFromTheMiddleOfTheScreen) {
    Spawn(R"({"Camera": {}})");
    Spawn(R"({"SoundSource": {}, "EmojiSoundProbe": {"_silenceOnActive": true, "_cd": 1,
                                                   "_ac": ["sounds/park/emoji_yay", "sounds/park/emoji_wow"]}})");
    RunFrames();
    std::vector<std::string> heard;
    SoundSource::onPlayed.Add(nullptr, [&](const SoundClip& clip, float) { heard.push_back(clip.path); });
    const SceneObject* inView = Spawn(R"({"at": [0, 0, 10]})");
    // Four units up at depth 10 is already too far from the middle, so no clip may play.
    EmojiSoundProbe::inst()->PlayInView(Spawn(R"({"at": [0, 4, 10]})"));
    EXPECT_TRUE(heard.empty());
    for (int turn = 0; turn < 4; ++turn) {
        EmojiSoundProbe::inst()->PlayInView(inView);
        // This second call falls into the cooldown of 1 and is dropped, so eight calls yield four
        // clips; the 2.1 seconds that follow outlast it.
        EmojiSoundProbe::inst()->PlayInView(inView);
        RunSeconds(2.1f);
    }
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(std::ranges::adjacent_find(heard), heard.end());
}

}  // namespace
}  // namespace quindle
