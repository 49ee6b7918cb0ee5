/*
 * Spawns movement components from JSON, steps frames or seconds, and compares the places they
 * reach with values worked out by hand. Several of them act on their own when a frame runs, while
 * RigidChaser is advanced here by direct calls to UpdateChase. The stack and the grid instead work
 * out places for items, so their tests read those places back.
 */
#include "engine/render/particle_system.h"
#include "foundation/motion/cam_follower.h"
#include "foundation/motion/rigid_chaser.h"
#include "foundation/motion/simple_movers.h"
#include "foundation/motion/tween_traverser.h"
#include "foundation/motion/virtual_matrix.h"
#include "foundation/motion/virtual_stacker.h"
#include "support/test_world.h"

namespace quindle {
namespace {

using ::testing::ElementsAre;

struct Parcel : Object, IStackItem {
    float size() const override { return 0.5f; }
    // Keeps the place the stack gives and ignores the rotation, so the test can read the sway from
    // it.
    void SyncPos(Vec3 to, Quat) override { position = to; }

    Vec3 position;
};

TEST(VirtualStacker, SwaysMoreAtTheTopAndHoldsMoreThanItsDesign) {
    auto* stack = Spawn(R"({"VirtualStacker": {"_curveAlign": [[0, 0.01], [1, 0.3]], "_designCnt2Lerp": 2}})")
                      ->Get<VirtualStacker>();
    std::array<Parcel, 5> parcels;
    for (Parcel& parcel : parcels) stack->Add(&parcel);
    // Already in the stack, so it must not be added again: a second entry on top would turn up
    // among the victims below.
    stack->Add(&parcels[0]);
    stack->object()->SetPosition({1, 0, 0});
    RunFrames(3);
    EXPECT_GT(parcels[1].position.x, parcels[4].position.x + 0.2f);

    stack->Remove(&parcels[2]);
    RunFrames();
    // With parcels[2] out, three items of size 0.5 lie below this one: 3 * 0.5 = 1.5.
    EXPECT_NEAR(parcels[4].position.y, 1.5f, 0.001f);
    EXPECT_NEAR(parcels[4].position.x, 1, 0.1f);

    auto lost = std::make_unique<Parcel>();
    stack->Add(lost.get());
    // Destroyed while still in the stack, which must pass over it; the victims hold neither it nor
    // a null.
    lost.reset();
    std::vector<IStackItem*> victims;
    stack->Break(&parcels[3], victims);
    EXPECT_THAT(victims, ElementsAre(&parcels[3], &parcels[4]));
    EXPECT_EQ(stack->Pop(), &parcels[1]);
    EXPECT_TRUE(Near(stack->FetchTopPos(), {1, 0.5f, 0}));
}

TEST(VirtualMatrix, FillsAlongZThenXThenUp) {
    auto* grid =
        Spawn(R"({"VirtualMatrix": {"_itemSize": [1, 10, 100], "_sizeMatirx": [2, 3, 2]}})")->Get<VirtualMatrix>();
    EXPECT_TRUE(Near(grid->PosInMatrix(1), {0, 0, 100}));
    EXPECT_TRUE(Near(grid->PosInMatrix(2), {1, 0, 0}));
    EXPECT_TRUE(Near(grid->PosInMatrix(4), {0, 10, 0}));
    // The grid has 2 * 3 * 2 = 12 cells. Later indices stay at height 20 or 30, where plain
    // counting would put 39 in layer 9 at height 90.
    for (int i = 12; i < 40; ++i) EXPECT_THAT(grid->PosInMatrix(i).y, ::testing::AnyOf(20, 30));
}

TEST(RigidChaser, FacesItsTargetAndStopsExactlyOnIt) {
    SceneObject* object = Spawn(R"({"RigidBody": {}, "RigidChaser": {"desiredVelocity": 9}})");
    auto* chaser = object->Get<RigidChaser>();
    chaser->UseKinematic(true);
    chaser->UpdatePos({1, 1, 0});
    RunFrames();
    chaser->UpdateChase();
    EXPECT_NEAR(chaser->curVelocity(), 9, 0.01f);
    // The target is up and to the right, but the object must face level, without tilting towards
    // the height.
    EXPECT_TRUE(Near(object->Forward(), kRight));
    for (int i = 0; i < 9; ++i) chaser->UpdateChase();
    EXPECT_EQ(object->Position(), Vec3(1, 1, 0));
    EXPECT_EQ(chaser->curVelocity(), 0);
}

TEST(TweenTraverser, PassesEveryNumberOnceWhateverThePaceOrEase) {
    std::vector<int> quick, reversed;
    TweenTraverser::To(1, 5, 0.001f, {nullptr, [&](int i) { quick.push_back(i); }});
    // OutBack runs past the end and returns, yet each number must be passed once: 41 of them, from
    // 40 down to 0.
    TweenTraverser::To(0, 40, 1, {nullptr, [&](int i) { reversed.push_back(i); }}, Ease::OutBack, true);
    RunFrames();
    EXPECT_THAT(quick, ElementsAre(1, 2, 3, 4, 5));
    RunSeconds(1.1f);
    ASSERT_EQ(reversed.size(), 41u);
    EXPECT_EQ(reversed.front(), 40);
    EXPECT_EQ(reversed.back(), 0);
}

TEST(CamFollower, ZoomsInAndOutAroundItsTarget) {
    SceneObject* scene = Spawn(R"({"children": [{"name": "Player", "at": [5, 0, 0]},
        {"CamFollower": {"player": "Player", "offsetStandPos": [0, 8, 0]}, "CamZoomer": {"pos": [0, -4, 0], "dur": 1}}]})");
    CamFollower* rig = CamFollower::inst();
    for (int half = 0; half < 2; ++half) {
        // The second call comes while the zoom runs and must not start it over, or it would not be
        // done after 1.1 seconds. It ends at 8 - 4 = 4 above the player.
        rig->Zooming(scene->GetInChildren<CamZoomer>());
        RunSeconds(0.55f);
    }
    EXPECT_TRUE(Near(rig->Position(), {5, 4, 0}));
    rig->Zooming(CamZoomer::Zeroer(Ease::Linear, 0.2f));
    RunSeconds(0.3f);
    EXPECT_TRUE(Near(rig->Position(), {5, 8, 0}));
}

TEST(SimpleMovers, FollowAndLoopOnlyWhileTheyShould) {
    SceneObject* target = Spawn(R"({"name": "Target", "at": [1, 2, 3], "scale": 2})");
    auto* syncer = Spawn(R"({"GlobalSyncer": {}})")->Get<GlobalSyncer>();
    syncer->SetAlign(target);
    RunFrames();
    EXPECT_TRUE(Near(syncer->Position(), {1, 2, 3}) && Near(syncer->object()->LocalScale(), Vec3(2)));
    target->SetActive(false);
    target->SetPosition({5, 5, 5});
    RunFrames();
    // An inactive target is not followed, so the syncer keeps the last place it took.
    EXPECT_TRUE(Near(syncer->Position(), {1, 2, 3}));

    auto* mover = Spawn(R"({"AutoMover": {"from": [0, 0, 0], "to": [0, 0, 10], "duration": 1}})")->Get<AutoMover>();
    const auto z = [&] { return mover->object()->LocalPosition().z; };
    RunSeconds(0.5f);
    const float halfway = z();
    EXPECT_NEAR(halfway, 5, 0.5f);
    mover->SetEnabled(false);
    RunSeconds(0.3f);
    EXPECT_EQ(z(), halfway);
    mover->SetEnabled(true);
    RunSeconds(0.3f);
    EXPECT_NEAR(z(), halfway + 3, 0.5f);
    // The mover has now run for 0.5 + 0.3 + 0.3 = 1.1 seconds, the disabled time not counted, so
    // it has begun again and is near 1.
    RunSeconds(0.3f);
    EXPECT_LT(z(), halfway);
}

TEST(ParticleEndPosFixer, HoldsParticlesOnTheEndOnceThePullIsFull) {
    auto* system = Spawn(R"({"ParticleSystem": {"burst": 5, "lifetime": 1, "speed": 0.5},
        "ParticleEndPosFixer": {"posEnd": [9, 0, 0], "ani": [[0, 0], [0.5, 1]]}})")
                       ->Get<ParticleSystem>();
    RunSeconds(0.8f);
    // With a lifetime of 1 second the particles still live at 0.8, and the pull has been full
    // since 0.5. The count also keeps the loop from passing with nothing to check.
    ASSERT_EQ(system->particles().size(), 5u);
    for (const Particle& particle : system->particles()) EXPECT_TRUE(Near(particle.position, {9, 0, 0}, 0.05f));
}

TEST(AutoFPS, FallsBackAndTriesAgainAMinuteLater) {
    // Neither rate expected below is 30, so both must have been set while the component runs.
    FrameLoop::targetFrameRate = 30;
    Spawn(R"({"Core": {}, "AutoFPS": {}})");
    RunFrames(50);
    EXPECT_EQ(FrameLoop::targetFrameRate, 45);
    RunSeconds(62);
    EXPECT_EQ(FrameLoop::targetFrameRate, 60);
}

}  // namespace
}  // namespace quindle
