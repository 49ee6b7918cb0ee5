/*
 * Tries the vehicles that follow a route, the road car and the train, with their buffs, parcels,
 * hands and wagons. Build puts a vehicle on a straight road and starts the run, after which tests
 * place obstacles by their z and let time pass. The started run and the traffic freeze are static
 * state, shared beyond the vehicle that a test holds.
 */
#include "bus_yard.h"
#include "engine/physics/hand_reach.h"
#include "game/bus_run/flow/bus_game_manager.h"
#include "game/bus_run/flow/express_global.h"
#include "game/bus_run/road_car/express_car.h"
#include "game/bus_run/road_car/parcels.h"
#include "game/bus_run/road_car/player_buffer.h"
#include "game/bus_run/road_car/train_bus.h"
#include "game/bus_run/routes/path_voyager.h"
#include "game/bus_run/traffic/vehicle_base.h"

namespace quindle {
namespace {

class RoadCar : public BusYard {
protected:
    // The route starts at z = -50, so teleporting 50 along it puts the vehicle at z = 0, and a z
    // given to Put is then the distance ahead of it. The 950 units of road outlast each drive
    // here.
    ExpressCar& Build(const std::string& pack) {
        auto& car = *Vehicle(pack)->Get<ExpressCar>();
        car.EnterRoad(Spawn(R"({"PathRoute": [[0, 0, -50], [0, 0, 900]]})")->Get<PathRoute>());
        car.Teleport(50);
        BusGameManager::SetIsStart(true);
        RunFrames(2);
        return car;
    }
};

TEST_F(RoadCar, ABuffShieldsItUntilItEndsOrIsReplaced) {
    ExpressCar& car = Build("road_car");
    PlayerBuffer::inst()->Revive();
    EXPECT_TRUE(car.object()->Find("Bubble"));
    // The new buff takes the place of the one from Revive, so the bubble goes at once. It drives
    // at 30 for 6 seconds: 5.8 seconds give 174, well past the enemy car at 150. The half second
    // held after that outlasts it.
    PlayerBuffer::inst()->AddBuff({BUFF_TYPE::AUTO_PILOT, 6, "", 30});
    EXPECT_FALSE(car.object()->Find("Bubble"));

    Put("EnemyCar", {0, 0, 150});
    RunSeconds(5.8f);
    EXPECT_NEAR(car.Position().z, 174, 2);
    Hold(0.5f);
    EXPECT_FALSE(car.isInvincible);
    EXPECT_EQ(car.curSpeed(), 15);
    LetGo(2);
    EXPECT_EQ(car.curSpeed(), 0);
}

TEST_F(RoadCar, ACrashFreesTheDriverAndFreezesTrafficUntilTheCarIsGone) {
    ExpressCar& car = Build("road_car");
    auto* hands = car.object()->GetInChildren<HandReach>();
    EXPECT_LT(Distance(car.object()->Find("HandL")->Position(), hands->target(HandReach::Hand::Left)->Position()),
              0.15f);

    Put("EnemyCar", {0, 0, 8});
    Hold(1.5f);
    EXPECT_TRUE(VehicleBase::freeze);
    EXPECT_FALSE(hands->target(HandReach::Hand::Left));
    car.object()->Destroy();
    // No frame runs after Destroy, so the freeze must end with the destruction itself, or it would
    // hold up later traffic.
    EXPECT_FALSE(VehicleBase::freeze);
}

TEST_F(RoadCar, ParcelsUnloadFromTheTopAndAllFallInACrash) {
    SceneObject* car = Build("road_car").object();
    auto* holder = car->GetInChildren<ExpressPackHolder>();
    const std::vector<ExpressPack*> packs = car->GetAllInChildren<ExpressPack>();
    for (ExpressPack* pack : packs) holder->PickUp(pack);
    // The last parcel picked up is the first to leave.
    EXPECT_THAT(holder->Unload(1), ::testing::ElementsAre(packs[2]));
    packs[0]->ChangeState(ExpressPackState::Picked);
    EXPECT_EQ(holder->Sell(5), 4);

    // No real collision happens here, so the direction is set by hand before the holder reads it.
    // The parcel unloaded earlier is no longer the holder's and stays with the car.
    ExpressGlobal::lastCrashDirection = kRight;
    holder->OnCarCrash();
    RunSeconds(1);
    EXPECT_GT(packs[1]->Position().x, 2);
    RunSeconds(2.1f);
    EXPECT_THAT(car->GetAllInChildren<ExpressPack>(), ::testing::ElementsAre(packs[2]));
}

TEST_F(RoadCar, TheTrainClosesUpGrowsAndFeelsHitsOnItsWagons) {
    SceneObject* train = Build("train").object();
    const SceneObject* tail = train->Find("Caboose");
    EXPECT_NEAR(tail->Position().z, -8, 0.01f);
    TrainBus::inst()->BodyActive(9);
    TrainBus::inst()->BodyActive(2);
    Board(2);
    EXPECT_NEAR(tail->Position().z, -17.6f, 0.01f);

    // The enemy is put at the caboose, over 17 units behind the front, so only a hit felt by a
    // wagon can cost the rider.
    Put("Enemy", tail->Position() - kForward);
    RunFrames(2);
    EXPECT_EQ(Count(PassengerState::SIT), 1);
}

TEST_F(RoadCar, AGrowthGateIgnoresABusThatIsNoTrain) {
    Vehicle("bus_0");
    Board(2);
    // The gate's box encloses the bus where it stands, so the two meet without any driving.
    Spawn(R"({"TrainExpendTrapor": {"_numBody": 3}, "BoxCollider": {"size": 20, "trigger": true}})");
    RunFrames(2);
    EXPECT_EQ(Count(PassengerState::SIT), 2);
}

}  // namespace
}  // namespace quindle
