/*
 * Exercises a real bus with its controller, passengers, emojis and seats in the small world that
 * BusYard spawns. Build leaves a bus on duty at the origin, Board fills it, and Hold and LetGo
 * play the finger that drives it while time runs. What follows is read back from the flight state,
 * the count of passengers in a given state and the scene itself. Singletons such as Bus and
 * ObjectPooler join the steps, so a vehicle must exist before its passengers board. Tests on the
 * fixture also fail on any logged error, through BusYard's TearDown.
 */
#include "bus_yard.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "foundation/base/msg_type.h"
#include "game/bus_run/bus/bus.h"
#include "game/bus_run/emoji/emoji_player.h"
#include "game/bus_run/flight/airplane_controller.h"
#include "game/bus_run/passengers/bus_station.h"
#include "game/bus_run/passengers/sits.h"

namespace quindle {
namespace {

using enum PassengerState;

// Both pointers are null until Build and are plain pointers: after bus->Destroy() neither may be
// followed until Build has set them again. A test that calls Vehicle directly leaves them as they
// were.
class FlyingBus : public BusYard {
protected:
    void Build(const std::string& pack = "bus_0") {
        bus = Vehicle(pack);
        controller = bus->Get<AirplaneController>();
        controller->OnDuty();
    }
    FlightState state() const { return controller->flight().state(); }
    // The swelling is a global shader value and no member of the bus, so it can be read without a
    // pointer to one.
    static float Swelling() { return ShaderGlobals::inst()->GetFloat("_BusExpendRatio"); }

    SceneObject* bus = nullptr;
    AirplaneController* controller = nullptr;
};

TEST_F(FlyingBus, LiftsItsNoseOnlyPastATakeOffAndLandsSafelyWhenLetGo) {
    Build();
    Board(3);
    // Without a TakeOff trigger, four seconds of holding must not lift the bus. Hold never
    // releases the input, so the press lasts until LetGo.
    Hold(4);
    EXPECT_EQ(state(), FlightState::Grounded);

    // The bus has driven an unknown way by now, so the trigger is placed from its present position
    // and not from the origin.
    Put("TakeOff", bus->Position() + kForward * 5.0f);
    Hold(2.5f);
    EXPECT_EQ(state(), FlightState::Flying);
    EXPECT_GT(bus->Forward().y, 0.3f);

    LetGo(8);
    EXPECT_EQ(state(), FlightState::Grounded);
    EXPECT_NEAR(bus->Position().y, 0, 0.05f);
    // All three still sit, which tells a landing from a crash: being on the ground again would not
    // show that nobody was thrown out.
    EXPECT_EQ(Count(SIT), 3);
}

TEST_F(FlyingBus, OverheatsAtTheCeilingAndNoDivePassesThroughTheRoad) {
    Build();
    Board(8);
    Put("TakeOff", bus->Position());
    Input::Press({10, 10});
    bool cutOut = false, landed = false;
    // Frames are stepped by hand, each kMaxDelta long, so that the height is checked after every
    // single one. The loop ends at the landing, or after 130 frames, in which case the check of
    // landed below fails.
    for (int frame = 0; frame < 130 && !landed; ++frame) {
        FrameLoop::Step(Time::kMaxDelta);
        ASSERT_GT(bus->Position().y, -0.05f);
        // The cut-out is remembered, since the engine may be working again by the time the bus
        // lands.
        cutOut = cutOut || !controller->flight().isEngineWorking();
        landed = state() == FlightState::Landing;
    }
    EXPECT_TRUE(cutOut && landed);
    // Both bounds are strict: of the eight riders, four to seven must be left, so the flight costs
    // at least one but never more than half.
    EXPECT_THAT(Count(SIT), ::testing::AllOf(::testing::Lt(8), ::testing::Gt(3)));
}

TEST_F(FlyingBus, PloughsThroughTrafficOnlyWhileAcceleratingOnTheGround) {
    Build();
    Board(4);
    Put("EnemyCar", {0, 0, 10});
    // More blows than its health could take, if that mattered.
    for (int i = 0; i < 6; ++i) Put("Enemy", {0, 0, 20.0f + 3 * i});
    // With the input held, the car and the six enemies, at z = 20 to 35, cost all four riders
    // their seats but leave the controller enabled.
    Hold(3.5f);
    EXPECT_TRUE(controller->IsEnabled());
    EXPECT_EQ(Count(SIT), 0);
    EXPECT_FALSE(PassengerMover::HasRevive());

    // The same tag that did no harm under acceleration is now met with the input released, and
    // this time it disables the controller.
    LetGo(0.1f);
    Put("EnemyCar", bus->Position());
    RunFrames(2);
    EXPECT_FALSE(controller->IsEnabled());
}

TEST_F(FlyingBus, RevivesTheWreckedIntoTheSeatsOfASmallerBus) {
    Build();
    Board(25);
    Bus::inst()->OnCrashed();
    RunSeconds(1);
    EXPECT_EQ(Count(EXPLODE), 25);
    // The old bus goes before the new vehicle comes, so the revived can only find seats in the
    // car. The member bus is not used again in this test.
    bus->Destroy();

    const SceneObject* car = Vehicle("road_car");
    PassengerMover::Revive();
    RunSeconds(0.5f);
    EXPECT_EQ(Count(SIT), 25);
    EXPECT_FALSE(PassengerMover::HasRevive());
    // The state SIT does not tell where somebody sits, so each head must also be near the new car.
    for (PassengerMover* rider : PassengerMover::all()) {
        EXPECT_LT(Distance(rider->object()->Find("Head")->Position(), car->Position()), 5);
    }
}

TEST_F(FlyingBus, TakesItsPolesAndSpilledMoneyAlongWhenDestroyed) {
    // One bus comes and goes before the count, so that whatever the first bus may leave in the
    // scene for good is already part of the number compared with.
    Vehicle("bus_0")->Destroy();
    RunFrames();
    const size_t objects = Scene::Objects().size();
    for (const char* pack : {"bus_2", "bus_4"}) {
        Build(pack);
        RunSeconds(2);
        Bus::inst()->OnCrashed();
        RunSeconds(1);
        bus->Destroy();
        RunFrames();
        EXPECT_EQ(Scene::Objects().size(), objects) << pack;
    }
}

TEST_F(FlyingBus, SwellsWithinItsLimitAndShrinksAsRidersGetOff) {
    Build();
    Board(40);
    EXPECT_FLOAT_EQ(Swelling(), 0.66f);
    // The place where riders end up must be set before they are sent off. Unaboard answers false
    // while there are riders to let off; with nobody left it answers true, as the test of the
    // runners shows.
    Bus::inst()->posEnding = {-20, 0, 0};
    EXPECT_FALSE(PassengerMover::Unaboard());
    RunSeconds(3);
    EXPECT_FLOAT_EQ(Swelling(), 0);
    EXPECT_TRUE(Near(PassengerMover::all().front()->Position(), {-20, 0, 0}));
}

TEST_F(FlyingBus, LetsItsRidersOffAtTheGateWhereNoRunIsManaged) {
    Build();
    Board(3);
    Bus::inst()->posEnding = {-20, 0, 0};
    Bus::inst()->UnloadAll();
    RunSeconds(3);
    EXPECT_EQ(Count(SIT), 0);
}

TEST_F(FlyingBus, LeavesRunnersBehindAndForgetsRidersDestroyedWithIt) {
    Build();
    // The station is its own sitting area and entrance, as both paths are ".". At 60 units from
    // the bus, its three passengers are still on their way after half a second.
    auto* station = Spawn(R"({"at": [60, 0, 0], "RectSlotArea": {},
        "BusStation": {"cntPassengers": 3, "_sitArea": ".", "_goEnterPos": "."}})")
                        ->Get<BusStation>();
    RunFrames();
    Bus::inst()->EnterStation(station);
    RunSeconds(0.5f);
    EXPECT_EQ(Count(TRACK), 3);
    Bus::inst()->ExitStation(station);
    // No frame runs between the exit and this count, so ExitStation itself must turn the runners
    // from TRACK to MISS.
    EXPECT_EQ(Count(MISS), 3);
    RunSeconds(3.2f);
    EXPECT_TRUE(PassengerMover::all().empty());

    Board(2);
    bus->Destroy();
    RunFrames();
    // The bus and its two riders are already gone when the station is told, so neither BusGone nor
    // Unaboard may rely on them.
    station->BusGone();
    EXPECT_TRUE(PassengerMover::Unaboard());
}

TEST_F(FlyingBus, APassengerThrownOutStandsOnTheGroundInItsNextLife) {
    Build();
    Board(1);
    const Ref<PassengerMover> rider = PassengerMover::all().front();
    // The look is searched for anew at each call, so the later comparison proves that the second
    // life has the same object, whose raised height of 0.25 must be back at 0.
    const auto look = [&] { return rider->object()->GetInChildren<Animator>()->object(); };
    const Ref<SceneObject> thrown = look();
    PassengerMover::ShakeOutOnce();
    EXPECT_FLOAT_EQ(thrown->LocalPosition().y, 0.25f);
    RunSeconds(3.5f);
    ASSERT_FALSE(rider->object()->IsActive());

    Board(1);
    ASSERT_TRUE(rider->object()->IsActive()) << "the pool gives the same passenger again";
    EXPECT_EQ(look(), thrown);
    EXPECT_FLOAT_EQ(thrown->LocalPosition().y, 0);
}

TEST_F(FlyingBus, EmojisHaveAPoolerOfTheirOwnAndOutliveTheBus) {
    Build();
    EmojiPlayer::inst()->PlayEmojiInBus({0, 0, 0}, bus);
    const Ref<SceneObject> icon = bus->children().back();
    EXPECT_TRUE(ObjectPooler::inst()->FetchPrefabInPools("Passenger"));
    // This has to come before Destroy: the icon is still a child of the bus and would go with it.
    EmojiPlayer::inst()->OnBusDestory();
    bus->Destroy();
    RunSeconds(0.6f);
    ASSERT_TRUE(icon);
    EXPECT_GE(icon->Position().y, 3);
}

TEST_F(FlyingBus, ABurstOfSadIconsTakesOverTheOldestWhichStartsAgainFromNothing) {
    SceneObject* holder = Spawn("{}");
    EmojiPlayer::inst()->PlaySad(holder, Vec3(0));
    const Ref<SceneObject> oldest = holder->children().front();
    // The pauses keep the icons apart in age. The third call then adds no child but restarts the
    // first icon, which is small again after one frame and ends at the third call's position,
    // raised by kUp.
    RunSeconds(0.3f);
    EmojiPlayer::inst()->PlaySad(holder, kRight);
    RunSeconds(0.3f);
    const size_t icons = holder->children().size();
    EmojiPlayer::inst()->PlaySad(holder, kForward);
    RunFrames();
    EXPECT_EQ(holder->children().size(), icons);
    EXPECT_LT(oldest->LocalScale().x, 0.2f);
    RunSeconds(1.2f);
    EXPECT_TRUE(Near(oldest->LocalScale(), Vec3(4)));
    EXPECT_TRUE(Near(oldest->LocalPosition(), kForward + kUp));
}

TEST(Seats, AnchorsFillInOrderAndGridsGoRoundWithRealPoses) {
    auto* anchors = Spawn(R"({"AnchorSits": "*", "children": [{"repeat": 3}]})")->Get<BaseSits>();
    EXPECT_EQ(anchors->ApplySitIdx(), 0);
    EXPECT_EQ(anchors->ApplySitIdx(), 1);
    // Three anchors are full after three calls, yet later calls still get a valid index. cntTake
    // goes on counting, 2 + 20 = 22, while the ratio stops at 1.
    for (int i = 0; i < 20; ++i) EXPECT_LT(anchors->ApplySitIdx(), 3);
    EXPECT_EQ(anchors->cntTake(), 22);
    EXPECT_EQ(anchors->ratio(), 1);

    auto* grid = Spawn(R"({"at": [10, 0, 0], "scale": 4, "BusSits": [2, 2]})")->Get<BaseSits>();
    for (const int seat : {0, 1, 2, 3, 0}) {
        EXPECT_EQ(grid->ApplySitIdx(), seat);
        // The four seats lie one unit either side of the grid's centre in x and z, so the absolute
        // difference is the same for each. The fifth call starts again at seat 0.
        EXPECT_TRUE(Near(glm::abs(grid->FetchSit(seat).position - Vec3(10, 0, 0)), {1, 0, 1}));
    }
}

TEST(BusRunContent, RefusesDataThatCannotWork) {
    for (const char* json : {
             R"({"AnchorSits": {}})",
             R"({"BusSits": [0, 2]})",
             R"({"RectSlotArea": [3, 0]})",
             R"({"PathRoute": [[1, 0, 0], [1, 0, 0]]})",
             R"({"LoopVehicle": {"desireVelocity": 1}})",
             R"({"OneWayVehicle": {"desireVelocity": 1}})",
             R"({"NormalCrashAwayItem": {}})",
             R"({"LevelInfo": {}, "children": [{"name": "Start"}, {"name": "Finish", "tag": "Finish"}]})",
         }) {
        // The error must come while the template is built from its data, before anything is
        // instantiated.
        EXPECT_THROW(Template(Json::Parse(json)), ContentError) << json;
    }
}

}  // namespace
}  // namespace quindle
