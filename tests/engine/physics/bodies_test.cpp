/*
 * Drops, pushes and blasts bodies, then compares where they end up and how fast they go with
 * figures worked out by hand. Forces take effect in a step, so the tests run frames between a push
 * and its check, whereas a CharacterController moves within the call to Move. SpawnGround gives a
 * floor with its top at y = 0, which the resting heights rely on.
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/hand_reach.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/rigid_body.h"
#include "support/test_world.h"

namespace quindle {
namespace {

// Keeps one normal for each collision that begins, so the size of the list is the number of
// landings.
class BumpCounter : public Component {
public:
    void OnCollisionEnter(const Collision& collision) override { normals.push_back(collision.normal); }

    std::vector<Vec3> normals;
};
REGISTER_COMPONENT(BumpCounter);

SceneObject* SpawnGround() {
    return Spawn(R"({"at": [0, -0.5, 0], "BoxCollider": [200, 1, 200]})");
}

TEST(RigidBodies, AFreedTriggerFallsLandsOnceAndFallsAgainWhenTheGroundGoes) {
    SceneObject* ground = SpawnGround();
    // The collider's centre is half a unit up, so the crate's position is at its base and it rests
    // at y = 0.
    SceneObject* crate = Spawn(R"({"at": [0, 3, 0], "BoxCollider": {"center": [0, 0.5, 0], "trigger": true},
                                   "RigidBody": {"kinematic": true}, "BumpCounter": {}})");
    RunSeconds(1);
    EXPECT_TRUE(Near(crate->Position(), {0, 3, 0}));

    crate->Get<Collider>()->SetTrigger(false);
    crate->Get<RigidBody>()->SetKinematic(false);
    RunSeconds(6);
    EXPECT_TRUE(Near(crate->Position(), {0, 0, 0}, 0.1f));
    ASSERT_FALSE(crate->Get<BumpCounter>()->normals.empty());
    // One small bounce is let pass as a second contact.
    EXPECT_LE(crate->Get<BumpCounter>()->normals.size(), 2u);
    EXPECT_TRUE(Near(crate->Get<BumpCounter>()->normals[0], kUp, 0.01f));

    // After 6 s the crate lies still; it must start to fall again though nothing pushes it.
    ground->Destroy();
    RunSeconds(1);
    EXPECT_LT(crate->Position().y, -3);
}

TEST(RigidBodies, ForceModesWeighMassAndTime) {
    // With mass 2, Force and Impulse are halved and the other two are not. Force and Acceleration
    // are also scaled by one step's time: a push lasts a single step, though three frames are run.
    const std::pair<PushMode, float> cases[] = {{PushMode::Force, 90 * Time::kDefaultDelta / 2},
                                                {PushMode::Acceleration, 90 * Time::kDefaultDelta},
                                                {PushMode::Impulse, 45},
                                                {PushMode::VelocityChange, 90}};
    for (const auto& [mode, speed] : cases) {
        auto* body = Spawn(R"({"RigidBody": {"mass": 2, "gravity": false}})")->Get<RigidBody>();
        body->AddForce({90, 0, 0}, mode);
        RunFrames(3);
        EXPECT_TRUE(Near(body->velocity(), {speed, 0, 0}));
    }
}

TEST(RigidBodies, ExplosionsFadeWithDistanceUnlessTheRadiusIsZeroAndDragSlows) {
    const auto blasted = [](float radius) {
        auto* body = Spawn(R"({"at": [5, 0, 0], "RigidBody": {"gravity": false}})")->Get<RigidBody>();
        body->AddBlast(10, Vec3(0), radius, 0, PushMode::Impulse);
        RunFrames();
        return body;
    };
    // The body is 5 from the blast: with radius 10 half of the push is left, with radius 4 it is
    // out of reach, and with radius 0 it gets all 10.
    EXPECT_TRUE(Near(blasted(10)->velocity(), {5, 0, 0}));
    EXPECT_TRUE(Near(blasted(4)->velocity(), {0, 0, 0}));
    RigidBody* body = blasted(0);
    EXPECT_TRUE(Near(body->velocity(), {10, 0, 0}));
    body->SetDrag(8);
    RunSeconds(1);
    EXPECT_LT(Length(body->velocity()), 0.1f);
}

TEST(Ragdolls, FlyInOnePieceLieOnTheGroundAndRecover) {
    SpawnGround();
    SceneObject* figure = Spawn(R"({"scale": 1.5,
        "Ragdoll": [{"bone": "Hips", "to": [0, 0.3, 0], "radius": 0.12}, {"bone": "Head", "to": [0, 0.3, 0], "radius": 0.15},
                    {"bone": "Leg", "to": [0, -0.35, 0]}],
        "children": [{"name": "Hips", "at": [0, 0.4, 0],
                      "children": [{"name": "Head", "at": [0, 0.3, 0]}, {"name": "Leg", "at": [0.1, 0, 0]}]}]})");
    auto* ragdoll = figure->Get<Ragdoll>();
    const SceneObject& head = *figure->Find("Head");
    // Until it goes limp, the figure has no colliders at all.
    EXPECT_FALSE(figure->GetInChildren<Collider>());

    // The second fall shows that Recover leaves the figure fit to go limp again.
    for (int fall = 0; fall < 2; ++fall) {
        ragdoll->GoLimp();
        ASSERT_EQ(ragdoll->bodies().size(), 3u);
        for (const auto& body : ragdoll->bodies()) body->AddBlast(40, {-1, 0, 0}, 10, 0.5f, PushMode::Impulse);
        RunSeconds(5);
        EXPECT_GT(head.Position().x, 3);
        EXPECT_NEAR(head.Position().y, 0.2f, 0.2f);
        // The head sits 0.3 from the hips, 0.45 at scale 1.5; a joint that gave way would show as
        // a longer distance.
        EXPECT_NEAR(Distance(head.Position(), head.parent()->Position()), 0.45f, 0.05f);

        ragdoll->Recover();
        RunFrames(5);
        // Back in its pose, the head is at (0.4 + 0.3) * 1.5 = 1.05.
        EXPECT_TRUE(Near(head.Position(), {0, 1.05f, 0}));
    }
    // Destroyed while limp, the figure must take its bodies along without an error in the log.
    ragdoll->GoLimp();
    RunFrames();
    figure->Destroy();
    RunFrames();
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST(CharacterControllers, SlideAlongWallsClimbKerbsAndPassTriggers) {
    SpawnGround();
    Spawn(R"({"at": [2, 1, 0], "BoxCollider": [0.1, 2, 40]})");
    Spawn(R"({"at": [0, 1, 2], "BoxCollider": {"size": [9, 2, 1], "trigger": true}})");
    Spawn(R"({"at": [0, 0, 10], "BoxCollider": [9, 0.4, 4]})");
    auto* walker = Spawn(R"({"CharacterController": {"radius": 0.4, "height": 1.5, "center": [0, 0.75, 0]}})")
                       ->Get<CharacterController>();
    walker->Move({5, 0, 5});
    // The wall's near face is at x = 1.95, less the radius 0.4 gives 1.55. The rest of the move
    // goes on along the wall, straight through the trigger at z = 2.
    EXPECT_TRUE(Near(walker->Position(), {1.55f, 0, 5}, 0.02f));
    walker->Move({0, 0, 5});
    // The kerb reaches from z = 8 to 12 and its top is at 0.2, low enough to step onto; the next
    // move comes down again behind it.
    EXPECT_TRUE(Near(walker->Position(), {1.55f, 0.2f, 10}, 0.02f));
    walker->Move({0, 0, 5});
    EXPECT_TRUE(Near(walker->Position(), {1.55f, 0, 15}, 0.02f));
    EXPECT_TRUE(walker->isGrounded());
}

TEST(HandReach, PutsTheHandOnItsTargetOrStretchesTowardsIt) {
    SceneObject* figure = Spawn(R"({"HandReach": {"leftHand": "Hand", "leftTarget": "Wheel"}, "children": [
        {"name": "Wheel", "at": [0.3, 0, 0.4]},
        {"name": "Arm", "children": [{"at": [0, -0.4, 0], "children": [{"name": "Hand", "at": [0, -0.3, 0]}]}]}]})");
    RunFrames();
    // The arm is 0.4 + 0.3 = 0.7 long and the wheel 0.5 away, so the arm has to bend to meet it.
    EXPECT_TRUE(Near(figure->Find("Hand")->Position(), {0.3f, 0, 0.4f}));
    figure->Find("Wheel")->SetPosition({0, 0, 5});
    RunFrames();
    // At 5 away the wheel is out of reach, and the arm points at it at its full 0.7.
    EXPECT_TRUE(Near(figure->Find("Hand")->Position(), {0, 0, 0.7f}));
}

}  // namespace
}  // namespace quindle
