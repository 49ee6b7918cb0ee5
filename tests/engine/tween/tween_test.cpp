/*
 * Steps the frame loop by hand and checks where tweens and sequences have brought objects and
 * numbers at chosen moments. A tween advances when a frame is stepped, so nothing moves between
 * calls to RunTenths. The loop and the set of running tweens are shared state, which is why some
 * tests also count the active tweens. Where a test of Move or Integer sets no ease, it expects
 * three quarters of the way at half time, as OutQuad gives.
 */
#include "engine/tween/tween.h"

#include "engine/animation/curve.h"
#include "support/test_world.h"

namespace quindle {
namespace {

// Frames of a tenth of a second, a hair long so that rounding never holds back an end.
void RunTenths(int count) {
    for (int i = 0; i < count; ++i) FrameLoop::Step(0.05001f), FrameLoop::Step(0.05f);
}

TEST(Ease, HasTheStandardShapes) {
    // InOutCubic at 0.25 is 4 * 0.25 * 0.25 * 0.25 = 0.0625. The Back and Elastic curves leave the
    // range from 0 to 1, so results must not be clamped.
    const std::tuple<const char*, float, float> kCases[] = {
        {"Linear", 0.3f, 0.3f},         {"InQuad", 0.5f, 0.25f},    {"OutQuad", 0.5f, 0.75f},
        {"InOutCubic", 0.25f, 0.0625f}, {"InSine", 0.5f, 0.2929f},  {"OutQuart", 0.5f, 0.9375f},
        {"OutBack", 0.5f, 1.0877f},     {"InBack", 0.5f, -0.0877f}, {"OutBounce", 0.5f, 0.7656f},
        {"OutElastic", 0.5f, 1.0156f}};
    for (const auto& [name, progress, eased] : kCases) {
        EXPECT_NEAR(Eased(FromJson<Ease>(name), progress), eased, 0.0002f) << name;
    }
    EXPECT_THROW(FromJson<Ease>("OutSideways"), ContentError);
}

TEST(Tween, StartsFromWhereTheObjectIsAfterItsDelayAndEndsExactly) {
    SceneObject* box = Spawn("{}");
    int completions = 0;
    const Tween move = Tweens::Move(box, {10, 0, 0}, 1).SetDelay(0.5f).OnComplete({box, [&] { ++completions; }});
    RunTenths(3);
    box->SetPosition({2, 0, 0});
    RunTenths(7);
    // The box was moved to 2 during the delay, so the tween starts there. One second less the
    // delay of 0.5 is half the run: 2 + 8 * 0.75 = 8.
    EXPECT_TRUE(Near(box->Position(), {8, 0, 0}, 0.01f));

    move.Pause();
    RunTenths(20);
    EXPECT_TRUE(move.IsActive() && !move.IsPlaying());
    move.Play();
    RunTenths(8);
    EXPECT_EQ(box->Position(), Vec3(10, 0, 0));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(move.IsActive());
}

TEST(Tween, Loops) {
    float restart = 0, yoyo = 0, incremental = 0;
    const auto loop = [](float& value, int count, Looping type) {
        Tweens::Value(nullptr, 0, 10, 1, [&](float v) { value = v; }).SetEase(Ease::Linear).SetLoops(count, type);
    };
    loop(restart, Tween::kForever, Looping::Restart);
    loop(yoyo, 2, Looping::Yoyo);
    loop(incremental, 3, Looping::Incremental);
    // After 1.3 runs from 0 to 10, Restart stands at 3, Yoyo is on its way back at 7, and
    // Incremental, which adds each run to the last, is at 13.
    RunTenths(13);
    EXPECT_TRUE(Near({restart, yoyo, incremental}, {3, 7, 13}, 0.01f));
    RunTenths(21);
    EXPECT_TRUE(Near({restart, yoyo, incremental}, {4, 0, 30}, 0.01f));
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST(Tween, GoesOnWhileItsOwnerIsHiddenAndDiesWithIt) {
    SceneObject* owner = Spawn(R"({"active": false})");
    int value = 0;
    const Tween count = Tweens::Integer(owner, 0, 100, 1, [&](int v) { value = v; }).OnComplete([] { FAIL(); });
    RunTenths(5);
    owner->Destroy();
    // The owner is gone, so even a kill that asks for completion must not run OnComplete, which
    // would fail the test.
    count.Kill(true);
    RunTenths(10);
    EXPECT_EQ(value, 75);
}

TEST(Tween, OnlyUnscaledOnesMoveWhileTimeStands) {
    SceneObject *scaled = Spawn("{}"), *unscaled = Spawn("{}");
    Time::SetScale(0);
    Tweens::Scale(scaled, 2, 0.2f);
    Tweens::Scale(unscaled, 2, 0.2f).UseUnscaledTime();
    RunTenths(3);
    EXPECT_EQ(scaled->LocalScale().x, 1);
    EXPECT_EQ(unscaled->LocalScale().x, 2);
}

TEST(Tween, CanBeKilledWithOrWithoutCompletingEvenFromItsOwnCallbacks) {
    for (const bool complete : {false, true}) {
        SceneObject* box = Spawn("{}");
        int completions = 0;
        Tween move = Tweens::Move(box, {1, 0, 0}, 1);
        // The first update kills the tween from inside its own callback, and completing it calls
        // KillAll for the same box. A count of 1 shows that this does not complete it a second
        // time.
        move.OnUpdate({box, [&] { move.Kill(complete); }}).OnComplete({box, [&] {
                                                                           ++completions;
                                                                           Tweens::KillAll(box, true);
                                                                       }});
        RunTenths(20);
        EXPECT_EQ(completions, complete ? 1 : 0);
        EXPECT_EQ(box->Position().x == 1, complete);
    }
}

TEST(Tween, OneThatThrowsIsLoggedOnceAndTheOthersGoOn) {
    SceneObject* box = Spawn("{}");
    Tweens::Value(box, 0, 1, 1, [](float) { throw std::runtime_error("broken"); });
    Tweens::Scale(box, 3, 0.5f);
    RunTenths(10);
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_EQ(box->LocalScale().x, 3);
}

TEST(Tween, JumpsAndFollowsPaths) {
    SceneObject *jumper = Spawn("{}"), *flyer = Spawn("{}");
    Tweens::Jump(jumper, {4, 2, 0}, 3, 1, 1);
    Tweens::Path(flyer, {{5, 5, 0}, {10, 0, 0}}, 1).SetEase(Ease::Linear);
    RunTenths(5);
    // Half time puts the jumper at {2, 1, 0} on the straight line, raised by the full jump height
    // of 3.
    EXPECT_TRUE(Near(jumper->Position(), {2, 4, 0}, 0.01f));
    EXPECT_TRUE(Near(flyer->Position(), {5, 5, 0}, 0.01f));
    RunTenths(5);
    EXPECT_EQ(jumper->Position(), Vec3(4, 2, 0));
    EXPECT_TRUE(Near(flyer->Position(), {10, 0, 0}));
}

TEST(Sequence, PlaysItsStepsInOrderEveryLoop) {
    SceneObject* box = Spawn("{}");
    std::string calls;
    const auto note = [&](char mark) { return Action(box, [&calls, mark] { calls += mark; }); };
    // One loop lasts 1 + 0.5 + 1 = 2.5 seconds, as the joined scale runs beside the move. At 2
    // seconds the move along y is half done, at 3 of 6.
    Tweens::Sequence(box)
        .AppendCallback(note('a'))
        .Append(Tweens::Move(box, {4, 0, 0}, 1).OnComplete(note('b')))
        .Join(Tweens::Scale(box, 2, 0.5f))
        .AppendInterval(0.5f)
        .Append(Tweens::MoveAxis(box, 1, 6, 1).SetEase(Ease::Linear))
        .AppendCallback(note('c'))
        .SetLoops(2)
        .OnComplete(note('!'));
    for (const char* callsSoFar : {"ab", "abcab"}) {
        RunTenths(20);
        EXPECT_TRUE(Near(box->Position(), {4, 3, 0}, 0.02f));
        EXPECT_EQ(box->LocalScale().x, 2);
        EXPECT_EQ(calls, callsSoFar);
        // Finishes the loop. The next one must start from the first position again, or y could not
        // be 3 at the same point of it.
        RunTenths(5);
    }
    EXPECT_EQ(calls, "abcabc!");
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(Sequence, KillingItStopsOrCompletesItsSteps) {
    for (const bool complete : {false, true}) {
        SceneObject* box = Spawn("{}");
        const Tween sequence = Tweens::Sequence(box).AppendInterval(1).Append(Tweens::Scale(box, 5, 1));
        RunTenths(2);
        // At 0.2 seconds the interval still runs, so completing has to carry out a step that has
        // not begun.
        sequence.Kill(complete);
        RunTenths(30);
        EXPECT_EQ(box->LocalScale().x, complete ? 5 : 1);
    }
}

}  // namespace
}  // namespace quindle
