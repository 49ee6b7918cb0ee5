/*
 * Builds a small park from one scene text and plays visits through it: a tourist gets a ride from
 * RidesManager, queues at its gate, pays once the post is staffed, sits and leaves. The fixture's
 * helpers unlock a ride, place a worker and bring in a tourist; the tests then run game time and
 * compare positions, takings and the records in BusParkModel. Rides start locked and inactive, so
 * a test opens one before staffing it.
 */
#include "game/park/rides/rides.h"

#include "engine/physics/collider.h"
#include "foundation/base/msg_type.h"
#include "game/park/money/money_item.h"
#include "game/park/rides/conductor_sits.h"
#include "game/park/rides/ride_tables.h"
#include "game/park/rides/rides_manager.h"
#include "game/park/rides/rides_outlook.h"
#include "game/park/rides/store_rides.h"
#include "game/park/rides/ticket_gate.h"
#include "game/park/tourists/tourist.h"
#include "game/state/bus_park_model.h"
#include "support/test_world.h"

namespace quindle {
namespace {

// Merchandise that attaches itself to its buyer and remembers the delay it was dropped with; -1
// means that it was not dropped yet.
class Trinket : public Component, public ICarriableItem {
public:
    void Token(SceneObject* host) override { object()->SetParent(host); }
    void BeDropped(float delay) override { droppedWith = delay; }
    std::string_view AnmName() const override { return {}; }
    HumanBone BoneFollow2() const override { return HumanBone::Head; }
    Vec3 rdmParams() const override { return {1, 2, 3}; }

    float droppedWith = -1;
};

// Store whose stock a test sets by hand. It starts empty, so a sale can be held back, and it keeps
// the last item sold for inspection.
class TrinketStore : public StoreRides {
public:
    bool _hasItem4Sale() const override { return stock > 0; }
    ICarriableItem* SellItem() override {
        --stock;
        return sold = SceneObject::Create("Trinket")->Add<Trinket>();
    }

    int stock = 0;
    Trinket* sold = nullptr;
};
// The scene text names this class as a string, which needs the registration.
REGISTER_COMPONENT(TrinketStore);

// Two rides of two seats, a store and a salon without gates, all still locked.
constexpr std::string_view kPark = R"({"children": [
  {"BusParkManager": {"enabled": false, "_tfSpawn": "Centre0", "_slotUnlockfile": "tables/slot_unlock",
                      "_rideUpgradefile": "tables/ride_upgrade", "_rideAttrUpgradefile": "tables/ride_attr_upgrade"}},
  {"ObjectPooler": {"pools": [{"tag": "Tourist", "prefab": "templates/park/tourists/tourist"},
                              {"tag": "Tourist_Vip", "prefab": "templates/park/tourists/vip"},
                              {"tag": "Money", "prefab": "templates/park/money/bill"}]}},
  {"RidesManager": {"_arrAllRides": "Attraction*", "_arrWaitingCenters": "Centre*"}},
  {"name": "Centre", "repeat": {"count": 9, "step": [-20, 0, 0]}, "at": [0, 0, -10]},
  {"at": [-140, 0.75, -10], "TouristCamp": {}, "SphereCollider": {"radius": 1.6, "trigger": true}},
  {"name": "Attraction", "repeat": {"count": 2, "step": [10, 0, 0]}, "active": false,
   "Rides": {"_idRides": "=i + 1", "dur4Enjoy": 20, "tfEnter": "Door", "tfExit": "Door", "_arrTicketGates": "Lane",
             "_seator": ".", "_outlook": "."},
   "RidesSeator": {"_maxCnt": 2}, "RidesOutlook": {"_arrSits": "Seat*"},
   "children": [{"name": "Door", "at": [0, 0, 2]}, {"name": "Seat", "repeat": {"count": 2, "step": [1, 0, 0]}, "at": [0, 3, 5]},
                {"template": "templates/park/money/pile", "with": {"hub": "=i + 1"}},
                {"template": "templates/park/rides/lane", "with": {"spots": 4}, "TicketGate": {"_moneyHub": "Pile"}}]},
  {"name": "AttractionStore", "at": [20, 0, 0], "active": false, "RidesOutlook": {},
   "TrinketStore": {"_idRides": "BALLOON", "_arrTicketGates": "Lane", "_outlook": "."},
   "children": [{"template": "templates/park/rides/lane",
                 "overrides": {"Checker": {"TicketChecker": null, "StoreSaler": {"_rides": "AttractionStore"}}}}]},
  {"name": "AttractionSalon", "at": [30, 0, 0], "active": false, "RidesOutlook": {"_arrSits": "Chair"},
   "SalonRides": {"_idRides": "RIDE_3", "dur4Enjoy": 6, "_useSelfService": false, "_seator": ".", "_outlook": "."},
   "SalonSeator": {"_arrSalonSits": "Chair"},
   "children": [{"name": "Chair", "SalonSit": {}},
                {"name": "Post", "at": [2, 0, 0], "SalonWaiterSit": {"_sitHost": "Chair"}, "SphereCollider": {"trigger": true}}]}]})";

class RidesTest : public ::testing::Test {
protected:
    RidesTest() {
        Spawn(kPark);
        FrameLoop::On(Phase::Frame).Add([] { Tourist::AutoServiceTick(Time::Delta()); });
    }

    // Unlocks the record first, then activates the object and runs a frame for the ride to start
    // up. RidesManager has to know the ride while its object is still inactive.
    static Rides* Open(RidesId id) {
        Rides* ride = RidesManager::inst()->GetRides(id);
        model().UnlockRidesSlot(model().FetchRidesInst(id), 0);
        ride->object()->SetActive(true);
        RunFrames();
        return ride;
    }

    // The trigger collider sits on a child of the returned body, so moving or destroying the body
    // takes the worker along. The component passed in just leads to the object with a "Post" below
    // it, so a gate lane serves as well as a ride.
    static SceneObject* Staff(const Component* ride, float secondsEach = 0.5f, int stamina = 0) {
        SceneObject* body =
            Spawn(fmt::format(R"({{"children": [{{"tag": "Conductor", "SphereCollider": {{"trigger": true}},
            "Conductor": {{"_info": {{"itvWorking": {}, "durWorking": {}}}}}}}]}})",
                              secondsEach, stamina));
        body->SetPosition(ride->object()->Find("Post")->Position());
        return body;
    }

    // In markToured bit 0 stands for having been let in and bit n for having toured ride n: the
    // default 1 is a visitor who has tried nothing, 0b101 one who has been on ride 2.
    static Tourist* Arrive(int markVip = 0, int markToured = 1) {
        const TouristRecord record = model().ApplyTouristData();
        record->markToured = markToured;
        record->markVip = markVip;
        auto* tourist =
            ObjectPooler::inst()->PopFromPool(markVip ? "Tourist_Vip" : "Tourist", {0, 0, -8}, Quat())->Get<Tourist>();
        tourist->Init(record);
        return tourist;
    }

    template <class Condition>
    static void RunUntil(Condition holds) {
        // Gives up after 45 * 120 = 5400 frames, so a condition that is never met fails the test
        // instead of hanging it.
        for (int frame = 0; !holds(); ++frame) {
            if (frame > 45 * 120) throw std::runtime_error("it never happened");
            RunFrames();
        }
    }

    static BusParkModel& model() { return *BusParkModel::inst(); }
    static BigInt Takings() { return model().GetMoneyInHub(MoneyHubID::R1); }
    // An error logged during a test fails it, even when its own expectations hold.
    void TearDown() override { EXPECT_EQ(Log::ErrorCount(), 0); }
};

TEST_F(RidesTest, ATouristQueuesUntilThePostIsStaffedThenPaysRidesAndLeaves) {
    Rides* ride = Open(RidesId::RIDE_1);
    Tourist* tourist = Arrive();
    RunSeconds(10);
    // With nobody at the post the tourist gets as far as the first queue place and pays nothing.
    EXPECT_TRUE(Near(tourist->Position(), ride->GetTicketGate(0)->queue()->FetchPosByIdx(0)->Position()));
    EXPECT_EQ(RidesManager::inst()->FetchMostCongestedRide(), ride);
    EXPECT_EQ(Takings(), 0);

    Staff(ride);
    RunSeconds(5);
    EXPECT_EQ(Takings(), ride->ticketPrice());
    EXPECT_TRUE(Near(tourist->Position(), {0, 3, 5}));
    EXPECT_EQ(RidesManager::inst()->FetchMostCongestedRide(), nullptr);

    RunUntil([] { return Tourist::all().empty(); });
    EXPECT_FALSE(model().hasTouristInCached());
    EXPECT_EQ(model().moneyInRobot(), 5);
    EXPECT_EQ(ride->RidesJoinInTouristCnt(), 0);
}

TEST_F(RidesTest, ARideOpensAtItsSavedLevelAndAVipPaysTwentyTimes) {
    model().UnlockRidesSlot(model().FetchRidesInst(RidesId::RIDE_1), 0);
    // The saved state has to be in place before InitAllRides. Levels count from one, so level 3
    // reads entry 2 of the table; maxTrIdx 1 means one step taken, so the first step's addVal
    // comes on top of the two seats.
    model().FetchRidesInst(RidesId::RIDE_1)->lv = 3;
    model().FetchRideUpAttr(RidesId::RIDE_1)->maxTrIdx = 1;
    RidesManager::inst()->InitAllRides();
    Rides* ride = Open(RidesId::RIDE_1);
    EXPECT_EQ(ride->ticketPrice(), LevelsOfRide(RidesId::RIDE_1)[2].priceBig);
    EXPECT_EQ(ride->RidesMaxTouristCnt(),
              2 + AttrStepsOfRide(RidesId::RIDE_1, RidesAttrType::ADD_MAX_TOURIST)[0].addVal);

    Staff(ride);
    Arrive(/*markVip=*/1);
    RunSeconds(8);
    EXPECT_EQ(Takings(), ride->ticketPrice() * 20);
}

TEST_F(RidesTest, AFullRideEndsTheTurnOfSeatZeroAndKeepsCount) {
    Rides* ride = Open(RidesId::RIDE_1);
    Staff(ride);
    const std::array tourists = {Arrive(), Arrive(), Arrive()};
    RunSeconds(12);
    // All three paid although there are two seats: the third boarding ends the turn of the first,
    // who is back on the ground before the 20 seconds of enjoyment are over.
    EXPECT_EQ(Takings(), ride->ticketPrice() * 3);
    EXPECT_EQ(ride->RidesJoinInTouristCnt(), 2);
    EXPECT_TRUE(tourists[0]->isLeaving());
    EXPECT_EQ(tourists[0]->Position().y, 0);
    RunSeconds(20);
    // A count that had missed the early exit would not come back to 0.
    EXPECT_EQ(ride->RidesJoinInTouristCnt(), 0);
}

TEST_F(RidesTest, AFireEmptiesSeatsAndQueueAndNobodyCountsTheRideAsRidden) {
    Rides* ride = Open(RidesId::RIDE_1);
    SceneObject* worker = Staff(ride);
    Tourist* rider = Arrive();
    RunUntil([&] { return rider->stayInSit; });
    // Without its worker the gate stops checking, which keeps the second tourist in the queue
    // until the emergency begins.
    worker->Destroy();
    Tourist* queuer = Arrive();
    RunSeconds(5);
    ASSERT_TRUE(queuer->queue);

    ride->EnterEmergency(true);
    RunSeconds(2);
    EXPECT_EQ(ride->RidesJoinInTouristCnt(), 0);
    EXPECT_EQ(rider->Position().y, 0);
    // Being driven out leaves ride 1 unmarked as toured, which is why both can queue for it again
    // once the emergency ends.
    for (const Tourist* tourist : {rider, queuer})
        EXPECT_FALSE(tourist->queue || tourist->ridesDesired() || tourist->HasToured(1));

    ride->EnterEmergency(false);
    RunSeconds(5);
    EXPECT_TRUE(rider->queue && queuer->queue);
}

TEST_F(RidesTest, AQueueIsBusyAfterEachArrivalAndWhenNearlyFull) {
    FiniteQueuer& queue = *Open(RidesId::RIDE_1)->GetTicketGate(0)->queue();
    std::vector<SceneObject*> people;
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(queue.isBusy());
        EXPECT_TRUE(queue.Append(people.emplace_back(SceneObject::Create("Person"))));
        // 0.45 seconds after an arrival the queue is still busy; 0.45 + 1.1 = 1.55 seconds after
        // it, when the next round starts, it is not.
        RunSeconds(0.45f);
        EXPECT_TRUE(queue.isBusy());
        RunSeconds(1.1f);
    }
    EXPECT_FALSE(queue.Append(SceneObject::Create("Fifth")));
    queue.Remove(people[0]);
    EXPECT_EQ(queue.FetchPos(people[1]), queue.FetchPosByIdx(0));
    RunSeconds(1.9f);
    // Three people remain, as many as at the start of the last round, when the queue was not busy.
    // The head count alone does not decide.
    EXPECT_TRUE(queue.isBusy());
    // The first person is removed a second time here, which must do no harm.
    for (SceneObject* person : people) queue.Remove(person);
    EXPECT_FALSE(queue.isBusy());
}

TEST_F(RidesTest, AWorkerGoesLazyAfterItsStintHoweverOftenItWasWoken) {
    Rides* ride = Open(RidesId::RIDE_1);
    Staff(ride, 0.5f, /*stamina=*/2);
    RunFrames(2);
    auto* post = ride->object()->GetInChildren<ConductorSit>();
    // The worker is still fresh, so this waking must not lengthen its stint: two of the three
    // tourists are served, and the third pays after the waking further down.
    post->WakeUp();
    for (int i = 0; i < 3; ++i) Arrive();
    RunSeconds(15);
    EXPECT_EQ(Takings(), ride->ticketPrice() * 2);
    post->WakeUp();
    RunSeconds(1);
    EXPECT_EQ(Takings(), ride->ticketPrice() * 3);
}

TEST_F(RidesTest, TouristsTakeTheLastUntriedRideAndNoneBeforeTheyAreLetIn) {
    Rides* first = Open(RidesId::RIDE_1);
    Rides* second = Open(RidesId::RIDE_2);
    RidesManager& rides = *RidesManager::inst();
    // With rides 1 and 2 both untried the later one is handed out; the next visitor has already
    // toured ride 2 and gets the first.
    EXPECT_EQ(rides.Apply(Arrive()), second);
    EXPECT_EQ(rides.Apply(Arrive(0, 0b101)), first);
    // Nothing is left to try, so this one waits at the centre at 7 * -20 = -140, where the camp
    // stands.
    EXPECT_TRUE(Near(rides.ApplyWaitingPos(Arrive(0, 0b111)), {-140, 0, -10}));
    Tourist* outsider = Arrive(0, 0);
    EXPECT_EQ(rides.Apply(outsider), nullptr);
    Tourist::MarkEnterPark();
    // The list {1, 2} yields ride 1, where the visitor without a list was given ride 2.
    outsider->TourWithList({1, 2});
    EXPECT_EQ(rides.Apply(outsider), first);
}

TEST_F(RidesTest, AStoreKeepsItsCustomerWaitingUntilItHasStock) {
    auto* store = dynamic_cast<TrinketStore*>(Open(RidesId::BALLOON));
    Staff(store);
    Tourist* tourist = Arrive();
    RunSeconds(15);
    // A staffed counter is not enough: with the stock at 0 the customer stays unchecked.
    EXPECT_FALSE(tourist->hasTicketChecked);

    store->stock = 1;
    RunSeconds(1.5f);
    ASSERT_TRUE(store->sold);
    EXPECT_TRUE(tourist->HasShopped());
    EXPECT_TRUE(store->sold->object()->IsInside(tourist->object()));
    RunSeconds(3);
    EXPECT_EQ(store->sold->droppedWith, 10);
}

TEST_F(RidesTest, ASalonServesOneBookedTouristForTheWaitersShareOfTheTime) {
    Rides* salon = Open(RidesId::RIDE_3);
    Tourist* served = Arrive();
    Tourist* next = Arrive();
    RunUntil([&] { return served->stayInSit; });
    // The one chair stays booked for its sitter, so the same question gets a yes for the tourist
    // in it and a no for the next.
    EXPECT_TRUE(salon->CanJoinIn(served));
    EXPECT_FALSE(salon->CanJoinIn(next));
    // Self-service is off: these 10 seconds exceed the enjoyment time of 6, yet without a waiter
    // they do not count.
    RunSeconds(10);

    Staff(salon, 0.5f);
    // The waiter's 0.5 cuts the time of 6 to 3 seconds, so at 2.9 the tourist still sits and at
    // 3.2 it is done.
    RunSeconds(2.9f);
    EXPECT_TRUE(served->stayInSit);
    RunSeconds(0.3f);
    EXPECT_TRUE(served->HasToured(3));
    EXPECT_EQ(next->ridesDesired(), salon);
}

TEST_F(RidesTest, AVipsMoneyIsThrownOnceEvenWhenOneLongFramePassesTheWholeThrow) {
    Spawn(
        R"({"template": "scenes/gaming/avatar", "ParkPlayerCenter": null, "overrides": {"Owner": {"active": false}}})");
    FrameLoop::On(Phase::Frame).Add(MoneyItem::Tick4Sucker);
    const BigInt before = model().money();
    dynamic_cast<VipTourist&>(*Arrive(/*markVip=*/1)).ThrowMoney();
    RunFrames();
    // A single step of two seconds jumps past the throw, a case in which the sum could be skipped
    // or paid twice.
    FrameLoop::Step(2);
    RunSeconds(5);
    EXPECT_EQ(model().money() - before, 100);
}

TEST_F(RidesTest, UpgradePostsOpenWithTheSecondRideAndCloseAtTheTopLevel) {
    const Collider* post =
        Spawn(R"({"template": "templates/park/rides/upgrade_post", "at": [0, 0, 50]})")->Get<Collider>();
    RunFrames();
    Open(RidesId::RIDE_1);
    EXPECT_FALSE(post->IsEnabled());
    Open(RidesId::RIDE_2);
    EXPECT_TRUE(post->IsEnabled());
    model().FetchRidesInst(RidesId::RIDE_1)->lv = static_cast<int>(LevelsOfRide(RidesId::RIDE_1).size());
    // The level was written into the record, and this announces the change. No frame runs before
    // the check, so the post has to react within the message itself.
    MsgType::RIDES_LEVEL_CHANGE(static_cast<int>(RidesId::RIDE_1));
    EXPECT_FALSE(post->IsEnabled());
}

TEST_F(RidesTest, AGateLaneIsBoardedUpUntilBuiltAndLiftsItsBarForAWorker) {
    SceneObject* turnstile = Spawn(R"({"template": "templates/park/rides/gate_lane", "at": [0, 0, 50]})");
    int playerJoins = 0;
    MsgType::PLAYER_JOIN_CONDUCTOR.Add(turnstile, [&](int) { ++playerJoins; });
    RunFrames();
    EXPECT_TRUE(turnstile->Find("Boards")->IsActive());

    turnstile->Find("GateLane")->SetActive(true);
    SceneObject* worker = Staff(turnstile->Get<Component>());
    RunSeconds(0.5f);
    EXPECT_FALSE(turnstile->Find("Boards")->IsActive());
    EXPECT_EQ(turnstile->Find("Bar")->LocalScale().x, 0);
    // The message is for the player; a hired worker lifts the bar without raising it.
    EXPECT_EQ(playerJoins, 0);

    worker->SetPosition({0, 0, 40});
    RunSeconds(0.5f);
    EXPECT_EQ(turnstile->Find("Bar")->LocalScale().x, 1);
}

TEST_F(RidesTest, TheCrowdIsTrimmedAndRationedWithoutTouchingVips) {
    // Three VIPs and 52 others arrive. The cut to 50 removes tourists together with their cached
    // records.
    for (int i = 0; i < 55; ++i) Arrive(i < 3 ? 1 : 0);
    Tourist::DestoryRedundant();
    EXPECT_EQ(Tourist::all().size(), 50u);
    EXPECT_EQ(model().lstCurCachedTouristData().size(), 50u);

    Tourist::EnsureRidesLess(2, RidesId::TOLIET);
    const auto wantsToilet = [](const Tourist* tourist) {
        return tourist->WillTour(static_cast<int>(RidesId::TOLIET));
    };
    // Two ordinary tourists may keep the wish, and the three VIPs keep theirs outside that quota.
    EXPECT_EQ(std::ranges::count_if(Tourist::all(), wantsToilet), 2 + 3);
}

TEST_F(RidesTest, ATouristWhoseLastWishIsRationedAwayGoesHome) {
    Tourist* tourist = Arrive();
    Tourist::EnsureRidesLess(0, RidesId::HAT);
    EXPECT_FALSE(tourist->isLeaving()) << "it is still waiting for the first attraction";

    // Opens the first attraction and shuts it at once. After losing the BALLOON wish too, the
    // tourist has nothing left to wait for.
    Open(RidesId::BALLOON)->CloseRides(RidesCloseType::INTERRUPT, true);
    tourist->LeaveRides();
    Tourist::EnsureRidesLess(0, RidesId::BALLOON);
    RunUntil([] { return Tourist::all().empty(); });
}

TEST_F(RidesTest, ARideWithoutATemplateStaysClosedAndALookWithoutSeatsSeatsNobody) {
    model().UnlockRidesSlot(model().FetchRidesInst(RidesId::RIDE_4), 0);
    auto* ride = Spawn(R"({"Rides": {"_idRides": "RIDE_4", "_seator": "."}, "RidesSeator": {}})")->Get<Rides>();
    // A null template stands for a look that could not be loaded; the ride must stay closed
    // although its slot is unlocked.
    ride->OnOutlookPrefabReady(nullptr);
    EXPECT_TRUE(ride->IsClosed());

    ride->InsertOutlook(Spawn(R"({"RidesOutlook": {}})")->Get<RidesOutlook>());
    ride->ApplyEnjoy(Arrive());
    EXPECT_FALSE(ride->IsClosed());
    EXPECT_EQ(ride->RidesJoinInTouristCnt(), 0);
}

}  // namespace
}  // namespace quindle
