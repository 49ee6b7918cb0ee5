/*
 * Tries the props along the road: stars, defenders, buildings, pop-ups, skewers, variants and the
 * check-in sound. Most tests spawn a prop from JSON in BusYard's world, let frames run and compare
 * its pose or activity with worked values. Stars and defenders also need the managers that
 * BusYard's SetUp spawns. The sound needs none of that world and runs as a plain test.
 */
#include "bus_yard.h"
#include "game/bus_run/air_landing/defense.h"
#include "game/bus_run/air_landing/stars.h"
#include "game/bus_run/passengers/check_in_sound_probe.h"
#include "game/bus_run/props/step_architecture.h"

namespace quindle {
namespace {

using Props = BusYard;

TEST_F(Props, AStarIsCountedOnceEvenWhenItsCollectorIsGone) {
    const Ref<SceneObject> star = Spawn(R"({"StarItem": {}, "SphereCollider": {"trigger": true}})");
    StarManager::inst()->InitializeLevel(4);
    // Two collectors touch the star at once, and both are destroyed while it is still on its way.
    // One star of four gives 0.25; counting it for each collector would give 0.5.
    SceneObject* collectors[] = {Put("Sucker", Vec3(0)), Put("Sucker", Vec3(0))};
    RunSeconds(0.4f);
    EXPECT_GT(star->Position().y, 3);
    for (SceneObject* collector : collectors) collector->Destroy();
    RunFrames(2);
    EXPECT_FALSE(star);
    EXPECT_EQ(StarManager::inst()->GetCollectionProgress(), 0.25f);
}

TEST_F(Props, GlidersAndWhalesMeetTheTargetThatTheyForesaw) {
    SceneObject* target = Spawn(R"({"at": [-100, 0, 0], "DefenseTarget": {}})");
    const SceneObject* crossing = Spawn(R"({"children": [
        {"name": "Glider", "at": [10, 5, 20], "DefenseUnit": {"_defensePoint": "..", "_time2Reaction": 2}},
        {"name": "Whale", "at": [0, -2, 9], "WhaleDefenseUnit": {"_defensePoint": "..", "_time2Reaction": 2}}]})");
    const Ref<SceneObject> glider = crossing->Find("Glider"), whale = crossing->Find("Whale");
    // The target covers 20 units a second, so it takes about five seconds from x = -100 to the
    // crossing at 0. The glider starts almost 23 units from there and must be within 4 when the
    // target arrives.
    while (target->Position().x < 0) {
        target->SetPosition(target->Position() + kRight * 20.0f * Time::kDefaultDelta);
        RunFrames();
    }
    EXPECT_LT(Length(glider->Position()), 4);
    EXPECT_GT(whale->Position().y, 2);

    // A frame in which no time passes must not spoil the measured speed, which stays at 20 instead
    // of becoming zero or a division by zero. The scale has to return to 1 for the defenders to
    // finish.
    Time::SetScale(0);
    RunFrames();
    EXPECT_NEAR(target->Get<DefenseTarget>()->MoveSpeed(), 20, 0.1f);
    Time::SetScale(1);
    RunSeconds(4);
    EXPECT_FALSE(glider || whale);
}

TEST_F(Props, AStructureGoesUpParentsFirstThoughItsOrderRunsInCircles) {
    // Each child hangs below pieces that are lower than its parent.
    auto* building = Spawn(R"({"StepArchitecture": {}, "children": [
        {"repeat": 20, "at": [0, "=40 - i", 0], "Model": "models/props/rock",
         "children": [{"at": [0, -30, 0], "Model": "models/props/rock"}]}]})")
                         ->Get<StepArchitecture>();
    building->Deconstruct();
    const auto& pieces = building->arrLeaves;
    ASSERT_EQ(pieces.size(), 40);
    for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
        // A parent found at or after its own piece would be built too late. The upper twenty hang
        // from the building itself, which is not among the pieces.
        EXPECT_EQ(std::count(piece, pieces.end(), (*piece)->parent()), 0);
    }
    building->UpdateRatio(0.34f);
    // 0.34 of 40 pieces is 13.6, and only whole pieces are shown, so 13.
    EXPECT_EQ(std::ranges::count_if(pieces, [](SceneObject* each) { return each->IsActive(); }), 13);
}

TEST_F(Props, APopUpComesBackToItsFullSizeWheneverItIsShown) {
    SceneObject* popUp = Spawn(R"({"scale": 2, "AutoBackFader": 1})");
    // The three times interrupt the pop-up at different points of its course. Its full size is the
    // 2 it was spawned with, not the scale it happened to have when hidden.
    for (const float shownFor : {0.1f, 1.2f, 3.0f}) {
        RunSeconds(shownFor);
        popUp->SetActive(false);
        popUp->SetActive(true);
        RunSeconds(0.5f);
        EXPECT_TRUE(Near(popUp->LocalScale(), Vec3(2)));
    }
}

TEST_F(Props, SkewersTurnInStepAndAVariantWithoutChanceIsTheFirst) {
    const SceneObject* early = Spawn(R"({"SkewerAutoRoller": {}})");
    RunSeconds(0.4f);
    // The late one differs in start time and in its own turn of 30 degrees, and still has to show
    // the same angle.
    const SceneObject* late = Spawn(R"({"at": [5, 0, 0], "turn": 30, "SkewerAutoRoller": {}})");
    RunFrames(2);
    const float angle = early->Euler().y;
    EXPECT_NEAR(late->Euler().y, angle, 0.01f);
    RunSeconds(0.3f);
    EXPECT_NEAR(late->Euler().y, early->Euler().y, 0.01f);
    // Without this, two skewers that both stand still would pass.
    EXPECT_GT(std::abs(early->Euler().y - angle), 30);

    const SceneObject* hoarding = Spawn(R"({"ChildVariant": {}, "children": [{"repeat": 3}]})");
    RunFrames();
    EXPECT_EQ(std::ranges::count_if(hoarding->children(), [](const auto& each) { return each->IsActive(); }), 1);
    EXPECT_TRUE(hoarding->children().front()->IsActive());
}

TEST(CheckInSound, SoundsOnceAFrameAndClimbsNoHigherThanTheTopOfItsRange) {
    const auto* source = Spawn(R"({"SoundSource": {}, "CheckInSoundProbe": {"_ac": "sounds/bus/check_in",
                                   "_rangePitch": [1, 2], "_cntMax": 4}})")
                             ->Get<SoundSource>();
    RunFrames();
    int heard = 0;
    SoundSource::onPlayed.Add(nullptr, [&](const SoundClip&, float) { ++heard; });
    for (int i = 0; i < 10; ++i) CheckInSoundProbe::inst()->Play();
    EXPECT_EQ(heard, 1);
    // The first call raises the pitch by a quarter of the range, 1 + 1/4. The nine silent calls
    // still count, so the next sound is already at the top; otherwise it would be 1.5.
    EXPECT_FLOAT_EQ(source->pitch, 1.25f);
    RunFrames();
    CheckInSoundProbe::inst()->Play();
    EXPECT_EQ(heard, 2);
    EXPECT_FLOAT_EQ(source->pitch, 2);

    const auto* untuned = Spawn(R"({"SoundSource": {}, "CheckInSoundProbe": {"_ac": "sounds/bus/check_in",
                                    "_rangePitch": [1, 2]}})")
                              ->Get<SoundSource>();
    RunFrames();
    CheckInSoundProbe::inst()->Play();
    // With no _cntMax given, the first sound is already at the top of the range. inst() now means
    // this later probe.
    EXPECT_FLOAT_EQ(untuned->pitch, 2);
}

}  // namespace
}  // namespace quindle
