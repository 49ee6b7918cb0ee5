// What the toilet and the fire truck can do but the park never asks of them.
#include "engine/input/input.h"
#include "engine/input/joystick.h"
#include "game/businesses/fire/fire_truck.h"
#include "game/businesses/toilet/toilet_apartment.h"
#include "game/businesses/toilet/toilet_paper.h"
#include "game/businesses/toilet/toilet_rides.h"
#include "game/businesses/toilet/toilet_seator.h"
#include "game/park/tourists/tourist.h"
#include "game/state/bus_park_model.h"
#include "support/test_world.h"

namespace quindle {
namespace {

// A toilet that has not opened, beside three cubicles with 0, 2 and 25 uses left.
SceneObject* SpawnToilet() {
    // The pooler's two tags supply the rolls and robots for the tests, and the utility room's
    // references all point at its own object.
    SceneObject* park = Spawn(R"({"children": [
      {"ObjectPooler": [{"tag": "Toilet_Paper", "prefab": "templates/toilet/roll"},
                        {"tag": "Toilet_Paper_Robot", "prefab": "templates/toilet/robot"}]},
      {"active": false, "ZenkWorldUIProbe": {}, "ToiletUtilityRoom": {"toiletPaperPos": ".", "_enterSit": "."},
       "ToiletRides": {"_toiletSeator": "Seats", "_utilityRoom": ".", "_objCleanerBirth": ".", "_cleanerTimer": "."}},
      {"name": "Seats", "ToiletSeator": {"_arrToilets": "Cubicle*", "_arrRobotPath": "Point*"}},
      {"name": "Point", "repeat": {"count": 3, "step": [0, 0, 9]}, "at": [0, 4, -9]},
      {"template": "templates/toilet/cubicle", "repeat": {"count": 3, "step": [2, 0, 0]}}]})");
    // One record is applied per use count before Init runs, in the order in which the tests later
    // read them back by cubicle index.
    for (const int uses : {0, 2, 25}) BusParkModel::inst()->ApplyToiletInfo()->paper = uses;
    park->GetInChildren<ToiletSeator>()->Init();
    return park;
}

TEST(Toilet, RobotsBringFifteenUsesUpToTheCapAndLeaveNothingBehind) {
    SpawnToilet();
    // Counted after the toilet is spawned, so that whatever CallRobot adds can be told from what
    // was there before.
    const auto objects = Scene::Objects().size();
    ToiletRides::inst()->CallRobot();
    const auto paper = [](int cubicle) { return BusParkModel::inst()->GetToiletInfo(cubicle)->paper; };
    // The uses are credited within the call itself, before any robot has had time to move: 0 + 15
    // = 15, 2 + 15 = 17, and 25 + 15 = 40 is cut to the cap of 30.
    EXPECT_THAT((std::array{paper(0), paper(1), paper(2)}), ::testing::ElementsAre(15, 17, 30));
    RunSeconds(1);
    // One robot for each of the three cubicles, each with ROBOT_PAPER_CNT rolls, must be on its
    // way by now.
    EXPECT_GE(Scene::Objects().size(), objects + 3 * (1 + ToiletRides::ROBOT_PAPER_CNT));
    RunSeconds(4);
    EXPECT_EQ(Scene::Objects().size(), objects);
}

TEST(Toilet, ATouristSentHomeOnTheWayFreesItsCubicle) {
    auto* seator = SpawnToilet()->GetInChildren<ToiletSeator>();
    auto* tourist = Spawn(R"({"template": "templates/park/tourists/tourist", "active": false})")->Get<Tourist>();
    // Index 1 is the cubicle that starts with 2 uses, so the last check shows that a visit cut
    // short costs no paper.
    ToiletApartment* cubicle = seator->FetchToilet(1);
    cubicle->BookSit(tourist);
    EXPECT_FALSE(cubicle->opened());
    // The tourist is given to the seator, not to the cubicle, so the seator has to find the
    // booking by its tourist.
    seator->LeaveSit(tourist);
    EXPECT_TRUE(cubicle->opened());
    EXPECT_EQ(BusParkModel::inst()->GetToiletInfo(1)->paper, 2);
}

TEST(FireTruckGun, InRateModeASmallPullTiltsTheBarrelToItsLimitButDoesNotTurnIt) {
    SceneObject* truck = Spawn(R"({"Joystick": {}, "FireTruckJoystick": {"_joystick": ".", "_tfLever": "Lever"},
      "FireTruckWaterGunController": {"_tfBase": ".", "_tfBarrel": "Barrel", "_joystick": ".", "_waterColumn": "Barrel",
                                      "_useApproach": true, "_rotateVelocity": 50, "_limitElevation": [-40, 10]},
      "children": [{"name": "Barrel", "ParkWaterColumn": {}, "ParticleSystem": {}}, {"name": "Lever"}]})");
    const float radius = truck->GetInChildren<Joystick>()->radiusInPixels();
    // The pull is given as a fraction of the joystick's own radius, so the numbers below do not
    // depend on its size in pixels.
    const auto pull = [radius](Vec2 stick, float seconds) {
        Input::MoveTo(stick * radius);
        RunSeconds(seconds);
    };
    // The finger goes down and a frame passes first, so that the moves that follow are a drag from
    // this point.
    Input::Press({0, 0});
    RunFrames();
    pull({0.4f, -0.4f}, 2);
    EXPECT_TRUE(Near(truck->Find("Barrel")->Euler(), {10, 0, 0}, 0.1f));
    // A pull of 0.8 at 50 degrees a second turns the barrel 40 degrees in one second. The tilt
    // stays at 10 because this pull has no vertical part.
    pull({0.8f, 0}, 1);
    EXPECT_TRUE(Near(truck->Find("Barrel")->Euler(), {10, 40, 0}, 1));

    FireTruckJoystick::inst()->SetEnable(false);
    RunSeconds(1);
    EXPECT_FALSE(truck->Find("Lever")->IsActive());
}

}  // namespace
}  // namespace quindle
