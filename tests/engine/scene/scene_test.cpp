/*
 * Builds small scenes from JSON text, runs frames, and checks step order, poses, template
 * expansion, scene loads and asset packs. The life-cycle tests rest on one component that writes
 * each step it receives, with its object's name, into a list shared by the whole file. That list
 * grows until a test empties it, so a test that wants only the later steps takes or clears the
 * earlier ones first.
 */
#include "engine/assets/asset_pack.h"
#include "support/damage.h"
#include "support/test_world.h"

namespace quindle {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::vector<std::string> steps;

enum class Mood { Calm, Cross = 7 };
ENUM_NAMES(Mood, Calm, Cross);

class Probe : public Component {
public:
    // A bare number in place of the braces goes to size: "Probe": 3 gives size 3. eachFrame is not
    // listed, so tests set it in code.
    void Describe(Fields& fields) override { FIELDS(size, mood, target, seats); }
    void Validate() const override { Require(size >= 0, "the size is negative"); }

    int size = 0;
    Mood mood = Mood::Calm;
    Ref<Probe> target;
    std::vector<Ref<SceneObject>> seats;
    std::function<void()> eachFrame;

private:
    void Note(const char* step) { steps.push_back(object()->name + " " + step); }
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocus(bool) override { Note("focus"); }
    void OnPause(bool) override { Note("pause"); }
    void OnQuit() override { Note("quit"); }
    void OnFrame() override {
        Note("frame");
        if (eachFrame) eachFrame();
    }
};
REGISTER_COMPONENT(Probe);

TEST(LifeCycle, AllWakeBeforeAnyStartsAndHiddenObjectsWait) {
    SceneObject* a = Spawn(R"({"name": "a", "Probe": {}, "children": [{"name": "b", "active": false, "Probe": {}}]})");
    RunFrames();
    EXPECT_THAT(std::exchange(steps, {}), ElementsAre("a wake", "b wake", "a enable", "a start", "a frame"));
    // b woke together with a although it was inactive; only its enable and start waited for this
    // call.
    a->Find("b")->SetActive(true);
    RunFrames();
    a->Destroy();
    RunFrames();
    EXPECT_THAT(steps, ElementsAre("b enable", "b start", "a frame", "b frame", "a disable", "b disable", "a destroy",
                                   "b destroy"));
    EXPECT_THAT(ComponentTypeOf<Probe>().steps, ElementsAre(false, true, false));
}

TEST(LifeCycle, FocusPauseAndQuitReachWhatHasStartedEvenIfItIsHiddenNow) {
    SceneObject* a = Spawn(R"({"name": "a", "Probe": {}, "children": [{"name": "b", "active": false, "Probe": {}}]})");
    RunFrames();
    // a has started, so hiding it does not cut it off from the three calls below. b was never
    // active, so never started, and gets none of them.
    a->SetActive(false);
    steps.clear();
    Scene::SendFocus(false);
    Scene::SendPause(true);
    Scene::SendQuit();
    EXPECT_THAT(steps, ElementsAre("a focus", "a pause", "a quit"));
}

TEST(LifeCycle, AComponentMayDestroyItselfOrThrowInItsOwnStep) {
    const Ref<Probe> doomed = Spawn(R"({"Probe": 3})")->Get<Probe>();
    Probe* survivor = Spawn(R"({"name": "last", "Probe": {}})")->Get<Probe>();
    doomed->eachFrame = [&doomed] {
        // The plain pointer is taken before Destroy() because the Ref reads as empty afterwards,
        // while the component itself must stay readable until its step ends.
        Probe* self = doomed;
        self->object()->Destroy();
        EXPECT_EQ(self->size, 3);
        // Going through the emptied Ref throws. The frame logs that as the one error counted below
        // and still goes on to the survivor.
        doomed->size = 4;
    };
    RunFrames();
    EXPECT_FALSE(doomed);
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_EQ(steps.back(), "last frame");
    EXPECT_EQ(Scene::FindAll<Probe>(), std::vector{survivor});
}

TEST(Space, IsLeftHandedAndKeepsWorldPoses) {
    EXPECT_TRUE(Near(FromEuler(90, 0, 0) * kForward, -kUp));
    // The order of turns matters: the roll about z comes first and takes right to up, which the
    // turn about y then leaves alone. The other way round, right would end up as backward.
    EXPECT_TRUE(Near(FromEuler(0, 90, 90) * kRight, kUp));
    // Angles come back between 0 and 360, so -20 reads as 340 and -5 as 355.
    EXPECT_TRUE(Near(ToEuler(FromEuler(-20, 200, -5)), {340, 200, 355}, 0.01f));

    SceneObject* root = Spawn(R"({"at": [1, 0, 0], "turn": 90, "scale": 2, "children": [{"at": [0, 0, 1]}]})");
    SceneObject* child = root->children()[0];
    // The child's (0, 0, 1) is doubled to (0, 0, 2), turned by 90 to (2, 0, 0), then moved by the
    // root's (1, 0, 0).
    EXPECT_TRUE(Near(child->Position(), {3, 0, 0}));
    root->SetPosition({1, 5, 0});
    child->SetParent(nullptr);
    // A zero direction has no heading, so the child must keep the turn it had.
    child->LookAlong(Vec3(0));
    EXPECT_TRUE(Near(child->Position(), {3, 5, 0}));
    EXPECT_TRUE(Near(child->Forward(), kRight));
    EXPECT_TRUE(Near(child->LocalScale(), Vec3(2)));
}

TEST(Templates, TakeParametersOverridesAndRepeats) {
    UseContent({{"ride", R"({"params": {"seats": 2}, "Probe": {"seats": "Seat*", "target": "Post"}, "children": [
        {"name": "Post", "Probe": {"size": "=seats * 10 + 1", "mood": "Cross"}}, {"name": "Roof"},
        {"name": "Seat", "at": [0, 1, 0], "repeat": {"count": "$seats", "ring": 2}}]})"}});
    // Null removes a part, while an object changes only the fields it names: Post keeps its mood
    // and its size, 4 * 10 + 1 = 41, and gets a new target, its parent.
    SceneObject* ride = Spawn(R"({"template": "ride", "with": {"seats": 4},
                                  "overrides": {"Roof": null, "Post": {"at": [5, 0, 0], "Probe": {"target": ".."}}}})");
    const Probe& probe = *ride->Get<Probe>();
    ASSERT_EQ(probe.seats.size(), 4u);
    // Seat 1 of 4 stands a quarter turn round a ring of radius 2, at the height given by "at",
    // facing outwards.
    EXPECT_TRUE(Near(probe.seats[1]->Position(), {2, 1, 0}));
    EXPECT_TRUE(Near(probe.seats[1]->Forward(), kRight));
    EXPECT_EQ(probe.target->size, 41);
    EXPECT_EQ(probe.target->mood, Mood::Cross);
    EXPECT_EQ(probe.target->target, &probe);
    EXPECT_EQ(ride->Find("Roof"), nullptr);

    // A copy of a part keeps references to the outside; a copy of the whole has its own.
    EXPECT_EQ(Instantiate(*ride->Find("Post"))->Get<Probe>()->target, &probe);
    SceneObject* copy = Instantiate(*ride);
    EXPECT_EQ(copy->Get<Probe>()->target->object(), copy->Find("Post"));
}

TEST(Templates, MistakesAreRefusedWithTheirPlace) {
    UseContent({{"loop", R"({"children": [{"template": "loop"}]})"}});
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "a", "children": [{"name": "b", "Prob": {}}]})", "a/b: Prob: unknown component"},
        {R"({"name": "a", "Probe": {"sise": 1}})", "a: Probe: unknown field \"sise\""},
        {R"({"Probe": {"target": "Nobody"}})", "target: no object \"Nobody\""},
        {R"({"Probe": {"size": -1}})", "the size is negative"},
        {R"({"at": [1, 2]})", "expected 3 numbers"},
        {R"({"scale": "$size"})", "unknown parameter"},
        {R"({"template": "loop", "with": {"x": 1}})", "no parameter \"x\""},
        {R"({"template": "loop"})", "contain each other"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Spawn(mistake.first); }, ::testing::ThrowsMessage<ContentError>(HasSubstr(mistake.second)));
    }
    // A refused spawn leaves nothing behind, not even a parent whose child held the mistake.
    EXPECT_TRUE(Scene::Objects().empty());
}

TEST(SceneLoads, SpareSurvivorsAndLeaveTheOldSceneWhenTheyFail) {
    UseContent({{"scenes/next", R"({"name": "next"})"}, {"scenes/bad", R"({"Nothing": {}})"}});
    const Ref<SceneObject> old = Spawn(R"({"children": [{"name": "kept"}]})");
    Scene::KeepAcrossLoads(old->Find("kept"));

    const auto bad = Scene::LoadOverFrames("bad");
    const auto next = Scene::LoadOverFrames("next");
    int done = 0;
    next->onDone.Add(nullptr, [&done] { ++done; });
    // While this is false the load stops at 0.9 and the old scene stays, however many frames run.
    next->mayTakeOver = false;
    EXPECT_EQ(next->progress, 0);
    RunFrames(10);
    EXPECT_TRUE(bad->failed && old && !next->isDone);
    EXPECT_FLOAT_EQ(next->progress, 0.9f);
    next->mayTakeOver = true;
    RunFrames(2);
    // "kept" outlives its own parent, which goes with the old scene.
    EXPECT_TRUE(next->isDone && !old && Scene::Find("kept") && Scene::Find("next"));
    EXPECT_EQ(next->progress, 1);
    EXPECT_EQ(done, 1);
}

TEST(AssetPacks, UnloadWithOrWithoutTheirObjectsAndRefuseTruncationOrALackingFile) {
    const std::string bytes = Archive::Pack({{"@index", R"(["bus"])"}, {"bus", R"({"Probe": 5})"}});
    for (const bool destroy : {false, true}) {
        const auto pack = AssetPack::FromBytes(bytes);
        // Assets are asked for by their position in the index: "0" is the bus, and "1" lies past
        // the end.
        EXPECT_EQ(pack->Load<Template>("1"), nullptr);
        const Ref<SceneObject> bus = pack->Load<Template>("0")->Instantiate();
        pack->Unload(destroy);
        // The spawned bus goes with the pack only when Unload is given true.
        EXPECT_EQ(!bus, destroy);
        EXPECT_FALSE(Assets::Exists("bus"));
    }
    EXPECT_EQ(AssetPack::FromBytes(bytes.substr(0, bytes.size() - 30)), nullptr);
    // Whole, but with the bus under another name.
    std::string renamed = bytes;
    FlipNameBit(renamed, "bus");
    EXPECT_EQ(AssetPack::FromBytes(renamed), nullptr);
}

}  // namespace
}  // namespace quindle
