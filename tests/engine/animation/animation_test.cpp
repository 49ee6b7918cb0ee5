/*
 * Checks curves, noise, splines, the animator and the motion components against values worked out
 * by hand. The scene tests spawn objects from JSON, advance the world by frames or seconds and
 * then compare positions. AnimatorTest gives each of its tests a fresh figure with one controller,
 * whose numbers the expected places are derived from.
 */
#include "engine/animation/animator.h"
#include "engine/animation/curve.h"
#include "engine/animation/noise.h"
#include "engine/animation/spline.h"
#include "support/test_world.h"

namespace quindle {
namespace {

TEST(Curve, ReadsEveryForm) {
    // Each row is the JSON text, the time and the expected value. A pair of numbers eases
    // smoothly: [0, 4] at 0.25 gives 4 * (3 * 0.0625 - 2 * 0.015625) = 0.625. Two-number keys are
    // joined by a line, so 1.5 lies a quarter of the way from 0 to 8, and times outside the keys
    // hold the end values. In the last row the slopes 0 and 3 make the curve t cubed, hence 0.125
    // at 0.5.
    const std::tuple<const char*, float, float> kCases[] = {{"0.5", 9, 0.5f},
                                                            {"[]", 1, 0},
                                                            {"\"InQuad\"", 0.5f, 0.25f},
                                                            {"[0, 4]", 0.25f, 0.625f},
                                                            {"[[1, 0], [3, 8]]", 1.5f, 2},
                                                            {"[[1, 2], [3, 8]]", -5, 2},
                                                            {"[[1, 2], [3, 8]]", 5, 8},
                                                            {"[[0, 0], [0.1, 1], [1, 1]]", 0.4f, 1},
                                                            {"[[0, 0, 0, 0], [1, 1, 3, 0]]", 0.5f, 0.125f}};
    for (const auto& [text, time, value] : kCases) {
        EXPECT_NEAR(Curve::FromJson(Json::Parse(text)).Evaluate(time), value, 1e-5f) << text;
    }
    // Keys have to come in order of time.
    EXPECT_THROW(Curve::FromJson(Json::Parse("[[1, 0], [0, 1]]")), ContentError);
}

TEST(Noise, IsSmoothAndSpreadsOverItsRange) {
    // The limits start at the wrong ends, so the first sample replaces them and the last two
    // checks can't pass by default.
    float low = 1, high = 0;
    for (float x = -20; x < 20; x += 0.01f) {
        const float value = PerlinNoise(x, x * 0.37f);
        ASSERT_NEAR(value, PerlinNoise(x + 0.01f, x * 0.37f), 0.02f);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_LT(low, 0.25f);
    EXPECT_GT(high, 0.75f);
}

TEST(Spline, IsTravelledByDistance) {
    // The handles crowd near the start: a third of the way through the parameter the raw curve is
    // only at about z = 0.42. PointAt(3) must still be 3 along, and a distance past the end stops
    // at 9.
    const Vec3 kUnevenHandles[] = {{0, 0, 0}, {0, 0, 0.1f}, {0, 0, 0.2f}, {0, 0, 9}};
    const Spline line = Spline::Bezier(kUnevenHandles);
    EXPECT_TRUE(Near(line.PointAt(3), {0, 0, 3}));
    EXPECT_TRUE(Near(line.PointAt(99), {0, 0, 9}));

    const Vec3 kCorners[] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
    const Spline ring = Spline::Through(kCorners, true);
    // A closed spline wraps, so 1.25 lengths are a quarter of the ring, which by symmetry is the
    // second corner.
    EXPECT_TRUE(Near(ring.PointAt(ring.length() * 1.25f), {0, 0, 1}));
    EXPECT_TRUE(Near(ring.DirectionAt(0), kForward));
}

class AnimatorTest : public testing::Test {
protected:
    Vec3 PlaceOf(const char* bone) const { return _figure->Find(bone)->LocalPosition(); }

    // The clips' values are offsets from where each bone rests: Head rests at y 1, so Sit's -0.5
    // puts it at 0.5. A name with ~ or = stands for both legs, and the tests expect LegL to get
    // the opposite of LegR.
    SceneObject* _figure =
        Spawn(R"({"children": [{"name": "Head", "at": [0, 1, 0]}, {"name": "LegR"}, {"name": "LegL"}],
      "Animator": {"controller": {
        "clips": {"stand": {"Head.z": 0}, "run": {"Head.z": 2, "Leg~.z": [1, -1], "Leg=.x": 1}},
        "states": [
          {"name": "Sit", "when": "isSit", "clip": {"Head.y": -0.5}, "fade": 0.4},
          {"name": "Nod", "trigger": "emote", "when": "kind == 2", "times": 2,
           "clip": {"length": 0.5, "events": [[0.5, "Nodded"]]}},
          {"name": "Move", "blend": "speed", "clips": [[0, "stand"], [4, "run"]]}],
        "overlay": [{"when": "carry", "clip": {"LegR.y": 7}}]}}})");
    Animator* _animator = _figure->Get<Animator>();
};

TEST_F(AnimatorTest, BlendsMirrorsAndOverlays) {
    _animator->SetFloat("speed", 1);
    RunSeconds(1);
    // Speed 1 is a quarter of the way from "stand" at 0 to "run" at 4, so Head.z is a quarter of
    // 2.
    EXPECT_TRUE(Near(PlaceOf("Head"), {0, 1, 0.5f}));

    // Beyond the last blend key the pose is purely "run".
    _animator->SetFloat("speed", 9);
    _animator->SetSpeed(0.5f);
    RunSeconds(1);
    EXPECT_TRUE(Near(PlaceOf("LegR"), {1, 0, -1}, 0.01f));
    EXPECT_TRUE(Near(PlaceOf("LegL"), {-1, 0, 1}, 0.01f));

    _animator->SetBool("carry", true);
    RunSeconds(2);
    // The overlay takes over the whole bone: LegR loses the run's x and z, although the overlay's
    // clip names y alone, while LegL runs on.
    EXPECT_TRUE(Near(PlaceOf("LegR"), {0, 7, 0}));
    EXPECT_TRUE(Near(PlaceOf("LegL"), {-1, 0, 1}, 0.01f));
}

TEST_F(AnimatorTest, FadesIntoAStateButHoldsStillWhileDisabled) {
    // Lets the figure settle in Move first, so that there is a state to fade from.
    RunFrames();
    _animator->SetBool("isSit", true);
    RunSeconds(0.2f);
    _animator->SetEnabled(false);
    RunSeconds(1);
    // Half of the 0.4 second fade has passed, so half of the -0.5 is applied: 1 - 0.25. The
    // disabled second must add nothing.
    EXPECT_NEAR(PlaceOf("Head").y, 0.75f, 0.01f);
    _animator->SetEnabled(true);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(PlaceOf("Head").y, 0.5f);
}

TEST_F(AnimatorTest, ATriggeredStatePlaysOutWithItsEventsAndAnUntakenTriggerIsForgotten) {
    std::vector<std::string> events;
    _animator->onEvent.Add(_figure, [&](const std::string& name) { events.push_back(name); });
    _animator->SetTrigger("emote");
    // With kind not yet 2, Nod can't be taken and the trigger lapses in this run of frames, so
    // setting kind afterwards must not start it.
    RunFrames();
    _animator->SetInt("kind", 2);
    RunFrames();
    EXPECT_EQ(_animator->stateName(), "Move");

    _animator->SetTrigger("emote");
    // Nod plays its half-second clip twice, one second in all: 0.9 is still inside and 1.1 is past
    // it. The event sits at the clip's end and comes once per round.
    RunSeconds(0.9f);
    EXPECT_EQ(_animator->stateName(), "Nod");
    RunSeconds(0.2f);
    EXPECT_EQ(_animator->stateName(), "Move");
    EXPECT_THAT(events, testing::ElementsAre("Nodded", "Nodded"));
}

TEST_F(AnimatorTest, AnotherControllerStartsFromRestAndALazyOnePosesOnDemand) {
    _animator->SetBool("isSit", true);
    RunSeconds(1);
    // isSit was true under the old controller, yet the new state needs !isSit, so the test also
    // shows that parameters don't carry over.
    _animator->SetController(AnimController::Load(
        {"", R"({"lazy": true, "states": [{"when": "!isSit", "clip": {"Head.x": [[0, 0], [1, 9]]}}]})"}));
    RunFrames(15);
    EXPECT_TRUE(Near(PlaceOf("Head"), {0, 1, 0}));
    // Asking for a bone poses the lazy figure: the 15 frames are a third of the clip's second, and
    // a third of 9 is 3. After that, PlaceOf finds the pose without another request.
    EXPECT_TRUE(Near(_animator->Bone(HumanBone::Head)->LocalPosition(), {3, 1, 0}));
    RunFrames(15);
    EXPECT_TRUE(Near(PlaceOf("Head"), {6, 1, 0}));
}

TEST(AnimController, RefusesBadContent) {
    // In turn: an unknown clip, a bone the figure lacks, a bad channel key, a condition without
    // spaces and a blend with no clips.
    for (const char* state : {R"({"clip": "missing"})", R"({"clip": {"Nobody.x": 1}})", R"({"clip": {".w": 1}})",
                              R"({"when": "speed>1"})", R"({"blend": "speed", "clips": []})"}) {
        // Doubled braces are literal ones to fmt; the single pair takes the state.
        EXPECT_THROW(Spawn(fmt::format(R"({{"Animator": {{"controller": {{"states": [{}]}}}}}})", state)), ContentError)
            << state;
    }
}

TEST(Motions, KeepTimeWithTheAnimatorAboveThem) {
    SceneObject* ride = Spawn(R"({"Animator": {"speed": 2}, "children": [
      {"name": "Wheel", "Spin": {"period": 8, "axis": [0, 0, 1]}, "children": [
        {"name": "Cabin", "at": [3, 0, 0], "KeepLevel": {}}]},
      {"name": "Track", "at": [5, 0, 0], "SplinePath": {"points": [[0, 0, 0], [8, 0, 0]]}},
      {"name": "Car", "FollowPath": {"period": 4, "path": "Track", "behind": 1}}]})");
    RunSeconds(1);
    // One second at speed 2 has given the motions two seconds; at speed 0 the next second must add
    // none.
    ride->Get<Animator>()->SetSpeed(0);
    RunSeconds(1);
    // Two of the wheel's eight seconds are a quarter turn, which carries the cabin from x 3 to y
    // 3.
    EXPECT_TRUE(Near(ride->Find("Cabin")->Position(), {0, 3, 0}));
    EXPECT_TRUE(Near(ride->Find("Cabin")->Up(), kUp));
    // Half of the four-second period is 4 along the 8 long path, less 1 for "behind", plus the
    // track's own x of 5.
    EXPECT_TRUE(Near(ride->Find("Car")->Position(), {8, 0, 0}));
    EXPECT_TRUE(Near(ride->Find("Car")->Forward(), kRight));
}

TEST(Motions, PopInKeepsTheSizeWhenHiddenHalfway) {
    SceneObject* sign = Spawn(R"({"scale": 2, "PopIn": {}})");
    RunFrames(2);
    EXPECT_LT(sign->LocalScale().x, 1.5f);
    // Hidden while still small, the sign must grow back to its own scale of 2, not to the size it
    // had when hidden.
    sign->SetActive(false);
    sign->SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(sign->LocalScale(), Vec3(2));
}

}  // namespace
}  // namespace quindle
