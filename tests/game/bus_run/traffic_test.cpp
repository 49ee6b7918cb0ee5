/*
 * Tries traffic, walkers and the routes that vehicles travel, mostly by comparing positions with
 * simple sums of speed and time. Vehicles wait until MoveChecking reports the player's distance,
 * and the static freeze flag halts them all, so a test that sets it must clear it. Routes need no
 * world of their own and are tried without BusYard.
 */
#include "bus_yard.h"
#include "engine/physics/ragdoll.h"
#include "game/bus_run/routes/path_voyager.h"
#include "game/bus_run/traffic/crowd_walkers.h"
#include "game/bus_run/traffic/loop_vehicles.h"
#include "game/bus_run/traffic/one_way_vehicles.h"

namespace quindle {
namespace {

using Traffic = BusYard;

TEST_F(Traffic, WaitsForThePlayerAndStandsWhileFrozen) {
    const Ref<SceneObject> car =
        Spawn(R"({"OneWayVehicle": {"tlEnd": [30, 0, 0], "desireVelocity": 10, "distance2Move": 50}})");
    const SceneObject* sails = Spawn(R"({"AutoRotater": {"to": [0, 360, 0], "duration": 8}})");
    RunFrames();
    // The car starts at a distance of exactly 50, not at 49.9.
    VehicleBase::MoveChecking(49.9f);
    RunSeconds(1);
    EXPECT_EQ(car->Position().x, 0);

    VehicleBase::MoveChecking(50);
    RunSeconds(1);
    VehicleBase::freeze = true;
    RunSeconds(1);
    EXPECT_NEAR(car->Position().x, 10, 0.3f);
    // The sails turn 45 degrees a second and wait for nobody: two seconds free and one frozen give
    // 90. The car moved for only one of those seconds, hence 10.
    EXPECT_NEAR(sails->Euler().y, 90, 3);

    VehicleBase::freeze = false;
    // The car has 20 units left at 10 a second, so it reaches its end after 2 seconds and is gone.
    RunSeconds(2.1f);
    EXPECT_FALSE(car);
    EXPECT_NEAR(sails->Euler().y, 185, 4);
}

TEST_F(Traffic, LoopsJumpBackOrTurnRound) {
    for (const bool yoyo : {false, true}) {
        const SceneObject* car = Spawn(fmt::format(
            R"({{"at": [98, 0, 0], "LoopVehicle": {{"tlEnd": [100, 0, 0], "desireVelocity": 225, "_yoyo": {}}}}})",
            yoyo));
        RunFrames();
        VehicleBase::MoveChecking(0);
        RunFrames();
        // One frame moves the car 5 units: 2 to the end at 100 and 3 beyond it. A loop carries
        // those 3 on from the beginning, a yoyo takes them back from the end.
        EXPECT_NEAR(car->Position().x, yoyo ? 97 : 3, 0.01f);
        EXPECT_NEAR(car->Forward().x, yoyo ? -1 : 1, 0.01f);
    }
    const Vec3 end(100, 0, 0);
    // In 7 seconds at 10 it covers 70: 50 to the end, then 20 back, to 80.
    EXPECT_TRUE(Near(ProphecyMaster::CalPoint2Crash(7, Vec3(0), end, {50, 0, 0}, 10), {80, 0, 0}));
    // A round trip takes 20 seconds. From 50 the car passes 80 after 3 and 7 seconds, then after
    // 23 and 27.
    EXPECT_FLOAT_EQ(ProphecyMaster::CalTime2Crash(Vec3(0), end, {50, 0, 0}, 10, {80, 0, 0}, 1, 20), 27);
}

TEST_F(Traffic, ACarThatIsHitFliesOffHarmlessAndVanishes) {
    const Ref<SceneObject> car = Spawn(R"({"tag": "EnemyCar", "BoxCollider": {"trigger": true},
        "RigidBody": {"kinematic": true}, "OneWayCar": {"tlBegin": [3, 1, 0]}})");
    RunFrames();
    car->Get<IEnemy>()->OnHit(Vec3(0));
    // The tag changes within OnHit, before any frame, so the car no longer counts as an enemy
    // while it flies.
    EXPECT_EQ(car->tag, "Untagged");
    RunSeconds(0.5f);
    EXPECT_GT(car->Position().x, 6);
    RunSeconds(2.6f);
    EXPECT_FALSE(car);
}

TEST_F(Traffic, WalkersReturnTheLookTheyCopyAndNeedNone) {
    Spawn(R"({"BoxCollider": {}, "VehicleBase": {}, "NormalInCrowd": {"_stayWhileCrashed": true}})");
    SceneObject* crossing = Spawn(R"({"children": [
        {"repeat": 2, "BoxCollider": {"trigger": true}, "VehicleBase": {}, "PuppetInCrowd": {}}]})");
    RunFrames(2);
    // The two walkers have given back the looks they borrowed, so just two can be popped and a
    // third attempt fails.
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(ObjectPooler::inst()->TryPopFromPool("Puppet_Char"));
    EXPECT_FALSE(ObjectPooler::inst()->TryPopFromPool("Puppet_Char"));

    const Ref<PuppetInCrowd> walker = crossing->GetInChildren<PuppetInCrowd>();
    walker->OnHit(Vec3(0));
    Scene::FindFirst<NormalInCrowd>()->OnHit(Vec3(0));
    RunSeconds(0.5f);
    // The hips are thrown while the walker's own object stays behind, so the distance is measured
    // between the two.
    EXPECT_GT(Distance(walker->object()->Find("Hips")->Position(), walker->Position()), 3);
    RunSeconds(5);
    EXPECT_FALSE(walker);
    EXPECT_FALSE(Scene::FindFirst<NormalInCrowd>());
}

TEST(Routes, AreTravelledByDistanceAndReportTheEndEveryFrame) {
    SceneObject* root = Spawn(R"({"at": [100, 0, 0], "PathRoute": [[0, 0, 0], [0, 0, 0.04], [0, 0, 10], [10, 0, 10]],
                                  "children": [{"PathVoyager": {"_route": "..", "speed": 5}}]})");
    auto* route = root->Get<PathRoute>();
    // The point only 0.04 from the first is dropped. The next query projects onto the second leg
    // at x = 104: 10 + 4 = 14.
    EXPECT_EQ(route->arrLocalPos().size(), 3);
    EXPECT_FLOAT_EQ(route->GetClosestDistanceAlongPath({104, 0, 30}), 14);
    // This point is 5 away from both legs, and the earlier one wins.
    EXPECT_TRUE(Near(route->GetClosePosAlongPath({105, 0, 5}), {100, 0, 5}));

    auto* voyager = root->GetInChildren<PathVoyager>();
    int ends = 0;
    voyager->OnQuindleEnd.Add(voyager, [&] { ++ends; });
    RunSeconds(3);
    EXPECT_TRUE(Near(voyager->Position(), {105, 0, 10}, 0.01f));
    voyager->Rollback(15);
    RunSeconds(1);
    // The diagonal is halfway between the directions of the two legs, +z and +x.
    EXPECT_TRUE(Near(voyager->facing(), Normalized({1, 0, 1}), 0.01f));
    voyager->Teleport(20);
    RunFrames(3);
    // 20 is the full length. The end is reported once in each of the three frames, and not before.
    EXPECT_EQ(ends, 3);
    EXPECT_TRUE(Near(voyager->Position(), {110, 0, 10}));
}

}  // namespace
}  // namespace quindle
