/*
 * Checks the trigger events, ray hits, bounds and closest points that physics gives for colliders
 * spawned from JSON. In the trigger tests, ear components write what they hear into one shared
 * list, and HeardInAFrame runs the frame and empties it, so that each expectation judges the
 * changes made since the last. The ray and collider tests ask directly, with no frame run.
 */
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "support/test_world.h"

namespace quindle {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> heard;

class TriggerEar : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(shutsOnEnter); }
    void OnTriggerEnter(Collider& other) override {
        heard.push_back("enter " + other.object()->name);
        if (shutsOnEnter) object()->Get<Collider>()->SetEnabled(false);
    }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.object()->name); }

    bool shutsOnEnter = false;
};
REGISTER_COMPONENT(TriggerEar);

class StayEar : public Component {
public:
    void OnTriggerStay(Collider& other) override { heard.push_back("stay " + other.object()->name); }
};
REGISTER_COMPONENT(StayEar);

std::vector<std::string> HeardInAFrame() {
    RunFrames();
    return std::exchange(heard, {});
}

SceneObject* Ball(std::string name, float x) {
    return Spawn(fmt::format(R"({{"name": "{}", "at": [{}, 0, 0], "SphereCollider": 0.25}})", name, x));
}

TEST(Triggers, EnterStayAndExitFollowATransformAndNeverFireInsideTheSetter) {
    Spawn(R"({"BoxCollider": {"size": 2, "trigger": true}, "TriggerEar": {}, "StayEar": {}})");
    // The box reaches x = 1 and the ball's near side 1.3 - 0.25 = 1.05, so they are apart; moved
    // to 1.2, the ball reaches 0.95.
    SceneObject* ball = Ball("ball", 1.3f);
    EXPECT_THAT(HeardInAFrame(), IsEmpty());
    ball->SetPosition({1.2f, 0, 0});
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(HeardInAFrame(), ElementsAre("enter ball"));
    EXPECT_THAT(HeardInAFrame(), ElementsAre("stay ball"));
    // The edge is 0.22 away on both axes, so 0.31 along the diagonal, more than the radius of
    // 0.25.
    ball->SetPosition({1.22f, 1.22f, 0});  // inside the box's bounds grown by the radius, but clear of its edge
    EXPECT_THAT(HeardInAFrame(), ElementsAre("exit ball"));
}

TEST(Triggers, DisablingFiresNoExitAndEnablingEntersAgain) {
    auto* gate = Spawn(R"({"BoxCollider": {"trigger": true}, "TriggerEar": {}})")->Get<Collider>();
    SceneObject* ball = Ball("ball", 0);
    EXPECT_THAT(HeardInAFrame(), ElementsAre("enter ball"));
    // Shut and opened between two frames, the gate forgets the ball inside it, which then enters
    // anew.
    gate->SetEnabled(false);
    gate->SetEnabled(true);
    EXPECT_THAT(HeardInAFrame(), ElementsAre("enter ball"));
    ball->SetActive(false);
    EXPECT_THAT(HeardInAFrame(), IsEmpty());
    ball->SetActive(true);
    EXPECT_THAT(HeardInAFrame(), ElementsAre("enter ball"));
    ball->Destroy();
    EXPECT_THAT(HeardInAFrame(), IsEmpty());
}

TEST(Triggers, ATriggerThatShutsOnItsFirstVisitorHearsNoSecond) {
    Ball("first", 0.2f);
    Ball("second", 0);
    Spawn(R"({"BoxCollider": {"trigger": true}, "TriggerEar": {"shutsOnEnter": true}})");
    EXPECT_THAT(HeardInAFrame(), ElementsAre("enter first"));
}

TEST(Triggers, TwoTriggersMeetWhenTheirLayersDoAndTheRigidBodyHearsItsColliders) {
    Spawn(R"({"LayerMatrix": [{"layer": 3, "meetsOnly": [4]}]})");
    Spawn(R"({"RigidBody": {"kinematic": true}, "TriggerEar": {},
              "children": [{"layer": 3, "CapsuleCollider": {"trigger": true}}]})");
    SceneObject* other = Spawn(R"({"name": "other", "SphereCollider": {"trigger": true}})");
    EXPECT_THAT(HeardInAFrame(), IsEmpty());
    // The triggers overlap from the start, but layer 3 meets only layer 4. The ear sits with the
    // rigid body, on the capsule's parent.
    other->layer = 4;
    EXPECT_THAT(HeardInAFrame(), ElementsAre("enter other"));
}

TEST(Triggers, FastMoversAreSweptButJumpsAreNot) {
    Spawn(R"({"BoxCollider": {"size": [0.05, 4, 4], "trigger": true}, "TriggerEar": {}})");
    SceneObject* ball = Ball("ball", -1.5f);
    RunFrames();
    // Neither end of this 3-unit step touches the thin plate, so only a sweep finds it. The 51.5
    // units back cross it too, but count as a jump.
    ball->SetPosition({1.5f, 0, 0});
    EXPECT_THAT(HeardInAFrame(), ElementsAre("enter ball"));
    EXPECT_THAT(HeardInAFrame(), ElementsAre("exit ball"));
    ball->SetPosition({-50, 0, 0});
    EXPECT_THAT(HeardInAFrame(), IsEmpty());
}

TEST(Rays, FindTheNearestSolidOfTheirLayersWhereItIsNow) {
    SceneObject* runway = Spawn(R"({"at": [0, -0.5, 0], "layer": 20, "BoxCollider": [2000, 1, 20]})");
    Spawn(R"({"at": [700, 2, 0], "layer": 20, "BoxCollider": {"trigger": true}})");
    Spawn(
        R"({"at": [700, 1, 0], "MeshCollider": {"points": [[-2, 0, -2], [0, 0, 2], [2, 0, -2]], "triangles": [0, 1, 2]}})");
    const Vec3 from(700, 5, 0);

    const auto hit = Physics::Raycast(from, -kUp, 10, MaskOfLayer(20));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object(), runway);
    EXPECT_TRUE(Near(hit->point, {700, 0, 0}));
    EXPECT_TRUE(Near(hit->normal, kUp));
    // Without the mask the mesh at height 1 stops the ray after 5 - 1 = 4; with triggers it is the
    // box's top at 2.5.
    EXPECT_NEAR(Physics::Raycast(from, -kUp, 10)->distance, 4, 0.01);
    EXPECT_NEAR(Physics::Raycast(from, -kUp, 10, kAllLayers, RayTriggers::Hit)->distance, 2.5, 0.01);
    // The runway's top sinks to -5.5, which is 10.5 below the start and past the ray's 10; no
    // frame runs before the query.
    runway->SetPosition({0, -6, 0});
    EXPECT_FALSE(Physics::Raycast(from, -kUp, 10, MaskOfLayer(20)));
}

TEST(Colliders, BoundsAndClosestPointFollowScaleAndRotation) {
    const auto* box =
        Spawn(R"({"turn": 90, "scale": 2, "BoxCollider": {"size": [1, 1, 3], "center": [0, 1, 0]}})")->Get<Collider>();
    // Scale 2 gives half sides of 1, 1 and 3 about a middle at height 2, and the turn lays the
    // long one along x.
    EXPECT_TRUE(Near(box->bounds().max, {3, 3, 1}));
    EXPECT_TRUE(Near(box->ClosestPoint({9, 2, 0}), {3, 2, 0}));
    EXPECT_TRUE(Near(box->ClosestPoint({1, 2, 0}), {1, 2, 0}));
}

}  // namespace
}  // namespace quindle
