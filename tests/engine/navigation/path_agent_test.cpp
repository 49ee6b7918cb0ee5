/*
 * Sends agents across a walled field and checks where they cross, where they stop and whether they
 * arrive. SpawnField has to come before the walkers, as each test does it, and WalkAcross drives
 * frames until the agent arrives or time runs out. The crossing point tells which of the two gaps
 * a path took.
 */
#include "engine/navigation/path_agent.h"

#include "engine/core/random.h"
#include "support/test_world.h"

namespace quindle {
namespace {

// A field cut by a hidden wall along x = 0, with a narrow gap at z = 10 and a tagged ford at z = -10.
void SpawnField() {
    // The walls cover z from -20 to -11, -9 to 9 and 11 to 20, which leaves two gaps 2 wide. The
    // middle one is inactive and blocks all the same.
    Spawn(R"({"NavMesh": {}, "NavGround": [40, 40], "children": [
        {"at": [0, 0, 15.5], "NavObstacle": [2, 9]},
        {"active": false, "NavObstacle": [2, 18]},
        {"at": [0, 0, -15.5], "NavObstacle": [2, 9]},
        {"at": [0, 0, -10], "NavArea": {"size": [2, 3], "areaTag": 2}},
        {"at": [12, 0, 12], "NavObstacle": {"radius": 4}}]})");
}

PathAgent* SpawnWalker(Vec3 at) {
    SceneObject* walker = Spawn(R"({"PathAgent": {"speed": 3}})");
    walker->SetPosition(at);
    return walker->Get<PathAgent>();
}

// The z at which it crossed x = 0.
float WalkAcross(PathAgent& agent, Vec3 goal) {
    agent.SetDestination(goal);
    // Stays 0 if the agent never crosses, which fails the checks for 10 and -10.
    float crossing = 0;
    for (int frame = 0; frame < 45 * 30 && !agent.hasArrived(); ++frame) {
        RunFrames();
        EXPECT_LT(Length(agent.velocity()), 3.1f);
        if (std::abs(agent.Position().x) < 0.2f) crossing = agent.Position().z;
    }
    return crossing;
}

TEST(PathAgents, WalkRoundObstaclesAndKeepOffForbiddenAreas) {
    SpawnField();
    PathAgent* agent = SpawnWalker({-5, 0, -3});
    // From z = -3 the ford is 7 away and the other gap 13, so the ford wins until its tag is
    // forbidden.
    EXPECT_NEAR(WalkAcross(*agent, {5, 0, -3}), -10, 1);
    EXPECT_TRUE(Near(agent->Position(), {5, 0, -3}));

    PathFindingExtends::ChangeTraversable(*agent, 2, false);
    EXPECT_NEAR(WalkAcross(*agent, {-5, 0, -3}), 10, 1);
    EXPECT_TRUE(Near(agent->Position(), {-5, 0, -3}));
}

TEST(PathAgents, StopAtTheEdgeOfAnObstacleThatHoldsTheDestination) {
    SpawnField();
    PathAgent* agent = SpawnWalker({12, 0, 0});
    WalkAcross(*agent, {12, 0, 11});
    EXPECT_TRUE(agent->hasArrived());
    // The goal lies inside the round obstacle of radius 4, so the agent counts as arrived just
    // outside its edge.
    EXPECT_NEAR(Distance(agent->Position(), {12, 0, 12}), 4.2f, 0.6f);
}

TEST(PathAgents, LeaveTheTransformToASeatAndWalkOnFromIt) {
    SpawnField();
    PathAgent* agent = SpawnWalker({5, 0, 0});
    agent->SetDestination({5, 0, -15});
    agent->SetCanMove(false);
    // This pose is above the ground, inside an obstacle and tilted; the agent must leave it alone
    // while it may not move.
    agent->object()->SetPose({12, 2, 12}, FromEuler(40, 0, 30));
    RunSeconds(1);
    EXPECT_TRUE(Near(agent->Position(), {12, 2, 12}));

    agent->SetCanMove(true);
    // The destination set before the seat still holds, and walking stands the agent upright again.
    RunSeconds(15);
    EXPECT_TRUE(Near(agent->Position(), {5, 0, -15}));
    EXPECT_TRUE(Near(agent->object()->Up(), kUp));
}

TEST(PathAgents, TwoThrongsPassEachOtherInTheGapsAndAllReachOnePoint) {
    SpawnField();
    std::vector<PathAgent*> throng;
    for (int i = 0; i < 420; ++i) {
        // Odd walkers start on the right and even ones on the left, each bound for the other side.
        const float side = i % 2 ? 1.f : -1.f;
        throng.push_back(SpawnWalker({side * Random::Range(3.f, 7.f), 0, Random::Range(-6.f, 6.f)}));
        throng.back()->SetDestination({side * -6, 0, 0});
    }
    RunSeconds(40);
    for (const PathAgent* agent : throng) ASSERT_TRUE(Near(agent->Position(), agent->destination()));
}

}  // namespace
}  // namespace quindle
