/*
 * Checks timers and transitions by moving the virtual clock and counting callbacks or reading the
 * animated values. RunFrames and RunSeconds go through whole frames, while Transition::AdvanceAll
 * moves the transitions alone to an exact moment. Callbacks are Actions with an owner, or with
 * null where nothing owns them.
 */
#include "test_layouts.h"
#include "toolkit/timers.h"

namespace quindle::ui {
namespace {

struct Ticker : Object {
    void Tick() { ++*count; }
    // Points outside the ticker, so the count can still be read after the ticker is gone.
    int* count;
};

TEST(Timers, RunOnUnscaledTimeRestartWhenAddedAgainAndEndWithTheirOwner) {
    int count = 0;
    auto ticker = std::make_unique<Ticker>();
    ticker->count = &count;
    const Action tick(ticker.get(), &Ticker::Tick);
    // Stops scaled time, so the ticks below can come from unscaled time alone.
    Time::SetScale(0);
    Timers::inst()->Add(1, 2, tick);
    RunSeconds(0.8f);
    // Adding the same action again starts its second anew. Had the first 0.8 seconds counted, the
    // tick would fall within the next 44 frames.
    Timers::inst()->Add(1, 2, tick);
    RunFrames(44);
    EXPECT_EQ(count, 0);
    RunFrames(1);
    EXPECT_EQ(count, 1);
    RunSeconds(5);
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(Timers::inst()->Exists(tick));

    Timers::inst()->AddUpdate(tick);
    RunFrames(3);
    ticker.reset();
    RunFrames(3);
    // The two timer ticks and three updates make 5. The frames after the owner's end add nothing.
    EXPECT_EQ(count, 5);
}

TEST(Timers, ACallbackMayRemoveAnotherThatIsDueInTheSameFrame) {
    const Action second(nullptr, [] { ADD_FAILURE(); });
    // Added first, so it runs before the other and takes it out of the frame in which both are
    // due.
    Timers::inst()->Add(0.1f, 1, {nullptr, [&] { Timers::inst()->Remove(second); }});
    Timers::inst()->Add(0.1f, 1, second);
    RunSeconds(1);
}

TEST(Transition, PlaysItsStepsForwardsAndBackwards) {
    Panel* screen = ShowScreen(R"("children": [{"name": "a", "scale": 2}], "transitions": {"t": [
        {"of": "a", "scale": [0, 1], "delay": 1, "time": 1, "ease": "Linear"},
        {"of": "a", "move": [[0, 0], [10, 10]], "time": 2, "ease": "Linear", "label": "end"}]})");
    const Node* a = screen->GetChild("a");
    Transition* transition = screen->GetTransition("t");
    int completions = 0;
    const Action count(nullptr, [&] { ++completions; });
    transition->SetValue("end", {100, 0});
    transition->Play(count);
    // The first value applies as soon as play begins, even during the step's delay.
    EXPECT_EQ(a->scale(), Vec2(0));
    Transition::AdvanceAll(1.5f);
    // At 1.5 seconds the delayed step is halfway, and its 0.5 multiplies the layout's own scale of
    // 2. The move is at 1.5 / 2 of the 100 set for its labelled end, so 75.
    EXPECT_TRUE(Near(a->scale(), {1, 1}));
    EXPECT_TRUE(Near(a->offset(), {75, 0}));
    RunSeconds(1);
    EXPECT_EQ(a->scale(), Vec2(2));
    EXPECT_EQ(completions, 1);

    transition->PlayReverse(count);
    Transition::AdvanceAll(0.5f);
    // Half a second back from the end at 2 is the same moment, 1.5.
    EXPECT_TRUE(Near(a->offset(), {75, 0}));
    transition->Stop();
    // Stopping a reversed play jumps to its last state, the start values, and does not call the
    // completion.
    EXPECT_EQ(a->scale(), Vec2(0));
    RunSeconds(3);
    EXPECT_EQ(completions, 1);
}

TEST(Transition, FollowsTheStageAndPagesAndMayDisposeItsItemAtTheEnd) {
    const Ref<Panel> screen = ShowScreen(R"("controllers": {"open": 2}, "children": [{"name": "a"}], "transitions": {
        "idle": {"auto": true, "loop": true, "rotation": [0, 360]}, "leave": [{"time": 0.5}],
        "fold": {"on": "open=1", "reverse": true, "of": "a", "alpha": [0, 1]}})");
    const Node* a = screen->GetChild("a");
    EXPECT_EQ(a->alpha(), 0);
    for (const int page : {1, 0}) {
        screen->GetController("open")->SetPage(page);
        RunSeconds(1);
        // Page 1 fades in to alpha 1 and page 0 plays the same steps back to 0, so the page number
        // is also the expected alpha.
        EXPECT_EQ(a->alpha(), page);
    }
    EXPECT_TRUE(screen->GetTransition("idle")->playing());
    screen->RemoveFromParent();
    EXPECT_FALSE(screen->GetTransition("idle")->playing());

    // The callback disposes the panel that owns the running transition, which must end without
    // touching it again. It plays although the panel has left the stage.
    screen->GetTransition("leave")->Play({screen.get(), &Panel::Dispose});
    RunSeconds(1);
    EXPECT_FALSE(screen);
}

}  // namespace
}  // namespace quindle::ui
