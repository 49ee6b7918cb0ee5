/*
 * Grows behaviour trees from JSON on a spawned object, runs frames and compares the order in which
 * tasks started and ended. Say tasks write that order into the shared trace, a word for a start
 * and a dot for an end. Grow empties the trace before it spawns the tree, so each case starts from
 * nothing. Trees with mistakes never get as far as a frame: Grow itself throws while they are
 * read.
 */
#include "engine/behaviour/behaviour_tree.h"

#include "support/test_world.h"

namespace quindle {
namespace {

std::string trace;

// Writes its word on starting, runs for `ticks` more ticks, and writes a dot on ending.
class Say : public Task {
public:
    void Describe(Fields& fields) override { FIELDS(word, ticks, hides); }
    // The countdown is set here and not once for good, so a task started again by a Repeat runs
    // its full length again.
    void OnStart() override {
        trace += word;
        _left = ticks;
        if (hides) object()->SetActive(false);
    }
    // With ticks = 2 the updates answer Running, Running, Success; with 0 the first one succeeds.
    TaskResult OnUpdate() override { return _left-- > 0 ? TaskResult::Running : TaskResult::Success; }
    void OnEnd() override { trace += "."; }

    std::string word;
    int ticks = 0;
    bool hides = false;

private:
    int _left = 0;
};
REGISTER_TASK(Say);

// Puts root into a tree that does not restart, so a finished tree stays finished and IsRunning can
// tell. The variable "post" is filled with the child object Post, 3 units along x, and the
// PathAgent is there for Seek to walk with.
BehaviourTree* Grow(std::string_view root) {
    trace.clear();
    // Doubled braces come out of fmt as single ones; the one plain pair after "root" takes the
    // argument.
    return Spawn(fmt::format(R"({{"PathAgent": {{}}, "children": [{{"name": "Post", "at": [3, 0, 0]}}],
        "BehaviourTree": {{"restart": false, "objects": {{"post": "Post"}},
                           "tree": {{"variables": {{"alarm": false, "count": 0, "post": null}}, "root": {}}}}}}})",
                             root))
        ->Get<BehaviourTree>();
}

TEST(BehaviourTrees, GroupsRunTheirChildrenAsTheirNamesSay) {
    // In "ab..c." both children start in order, b ends at once, a two ticks later, and only then
    // does c start. A task of 99 ticks cannot end by itself in the 20 frames given, so its dot
    // shows that a failing or faster sibling stopped it. A task that hides its object still gets
    // its dot, but nothing after it starts.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"Say": "a"}, "Fail", {"Say": "b"}])", "a."},
        {R"({"Selector": ["Fail", {"Say": "a"}, {"Say": "b"}]})", "a."},
        {R"([{"Parallel": [{"Say": "a", "ticks": 2}, {"Say": "b"}]}, {"Say": "c"}])", "ab..c."},
        {R"([{"Parallel": [{"Say": "a", "ticks": 99}, "Fail"]}, {"Say": "c"}])", "a."},
        {R"([{"Race": [{"Say": "a", "ticks": 99}, {"Wait": 0.1}]}, {"Say": "c"}])", "a.c."},
        {R"([{"Repeat": [{"Say": "a"}, "Fail"], "count": 3}, {"Not": "Fail"}, {"Try": "Fail"}, {"Say": "b"}])",
         "a.a.a.b."},
        {R"([{"SetNumber": "@count", "to": 2}, {"Compare": "@count", "is": "GreaterThan", "to": 1}, {"Say": "a"}])",
         "a."},
        {R"([{"Say": "a", "hides": true}, {"Say": "b"}])", "a."}};
    for (const auto& [root, expected] : cases) {
        const BehaviourTree* tree = Grow(root);
        RunFrames(20);
        EXPECT_EQ(trace, expected) << root;
        EXPECT_FALSE(tree->IsRunning()) << root;
    }
}

TEST(BehaviourTrees, ConditionsInterruptLaterBranchesAndTheirOwn) {
    BehaviourTree* tree = Grow(R"({"Selector": [
        {"Sequence": [{"IsTrue": "@alarm"}, {"Say": "flee", "ticks": 99}], "interrupt": true},
        {"Say": "rest", "ticks": 99}], "interrupt": true})");
    // Without the alarm the first branch fails and "rest" runs; the alarm cuts it short for
    // "flee"; when the alarm goes, "flee" loses its own condition and "rest" starts anew.
    for (bool alarm : {false, true, false}) {
        tree->SetVariable("alarm", alarm);
        RunFrames(3);
    }
    // Disabling the tree ends the running task, which writes the last dot.
    tree->SetEnabled(false);
    EXPECT_EQ(trace, "rest.flee.rest.");
}

TEST(BehaviourTrees, ManualTickingLeavesTheFrameOut) {
    BehaviourTree::SetManualTicking(true);
    BehaviourTree* tree = Grow(R"({"Repeat": {"Say": "a"}})");
    RunFrames(3);
    tree->Tick();
    BehaviourTree::TickAll();
    // The three frames add nothing; Tick and TickAll add one round of the Repeat each.
    EXPECT_EQ(trace, "a.a.");
}

TEST(BehaviourTrees, SeekWalksToAnObjectGivenByContent) {
    const BehaviourTree* tree = Grow(R"([{"Seek": "@post", "speed": 6, "within": 1}, {"Say": "here"}])");
    // As a child, Post would move along with the walker and never come nearer.
    tree->object()->Find("Post")->SetParent(nullptr);
    RunSeconds(0.5f);
    EXPECT_EQ(trace, "here.");
    // Post is at x = 3 and the walk ends within 1 of it, so at about 2.
    EXPECT_NEAR(tree->Position().x, 2, 0.2f);
}

TEST(BehaviourTrees, MistakesInATreeAreNamedWhenItIsRead) {
    const std::pair<const char*, const char*> cases[] = {{R"(["Dance"])", "Dance: unknown task"},
                                                         {R"({"Wait": {"minutes": 1}})", "unknown field \"minutes\""},
                                                         {R"({"IsTrue": "@alram"})", "unknown variable \"alram\""},
                                                         {R"({"IsTrue": "@count"})", "another kind"},
                                                         {R"({"Seek": "Nowhere"})", "no object \"Nowhere\""}};
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Grow(mistake.first); },
                    ::testing::ThrowsMessage<ContentError>(::testing::HasSubstr(mistake.second)));
    }
}

}  // namespace
}  // namespace quindle
