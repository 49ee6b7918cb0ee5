// The park's manager, money and avatar, in the game's real scene.
#include "app/application.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/input/input.h"
#include "engine/navigation/path_agent.h"
#include "engine/platform/device.h"
#include "engine/render/virtual_camera.h"
#include "engine/storage/prefs.h"
#include "foundation/base/msg_type.h"
#include "game/businesses/balloon/balloon_store.h"
#include "game/businesses/guide/guide_manager.h"
#include "game/park/avatar/park_player.h"
#include "game/park/avatar/park_vehicles.h"
#include "game/park/bus_park_manager.h"
#include "game/park/mode/gaming_center.h"
#include "game/park/money/money_matrix.h"
#include "game/park/money/money_stacks.h"
#include "game/park/money/street_artist.h"
#include "game/park/posts/ding_bus_berth.h"
#include "game/park/rides/rides_manager.h"
#include "game/park/slots/unlock_pads.h"
#include "game/park/tourists/fake_tourist.h"
#include "game/park/tourists/tourist.h"
#include "game/park/widgets/park_widgets.h"
#include "game/screens/park/idle_main_window.h"
#include "game/state/bus_park_model.h"
#include "game/state/tropical_island_model.h"
#include "support/test_world.h"
#include "windows/window_manager.h"

namespace quindle {
namespace {

using ::testing::UnorderedElementsAre;

// Thirty digits, more than any 64-bit integer can hold or a double can keep exactly, so an amount
// that passes through either type comes out changed.
const BigInt kFortune = BigInt::Parse("123456789012345678901234567891");

class ParkCore : public ::testing::Test {
protected:
    // Everything saved has to be in Prefs before Boot, which reads it. Each open slot gets a
    // record at level 1. If the game has not been entered after six seconds, Require stops the
    // test here, before later lines use managers that do not exist.
    void Launch(std::initializer_list<int> openSlots = {}) {
        Json records = Json::Array();
        for (int slot : openSlots) records.Push(Json::Record({{"numSlot", slot}, {"lv", 1}, {"utcUnlocked", "1"}}));
        Prefs::SetString("rides_inst", Json::Record({{"allRides", records}}).Dump());
        Prefs::SetString("guide_mark", _guideMarks);
        Device::OverrideCountry("US");  // no consent screen
        Application::Boot();
        RunSeconds(6);
        Require(GamingCenter::inst() && GamingCenter::inst()->hasEnteredGame(), "the game did not boot");
    }

    // Goes on from the start screen into the park, which takes the game from level 1 to level 2.
    void EnterPark(std::initializer_list<int> openSlots = {}) {
        Launch(openSlots);
        WindowManager::Close(WindowId::MAIN);
        DingBusBerth::inst()->Coming();
        RunSeconds(3);
    }

    void TearDown() override { EXPECT_EQ(Log::ErrorCount(), 0); }

    static BusParkModel& model() { return *BusParkModel::inst(); }
    static BusParkManager& manager() { return *BusParkManager::inst(); }
    static ParkPlayer& player() { return *ParkPlayer::inst(); }
    static int StackedBills() { return player().object()->GetInChildren<MoneyStacker>()->count(); }

    // Teleport takes an object, so each call leaves a new "Spot" in the scene.
    static void StandAt(Vec3 place) {
        SceneObject* spot = SceneObject::Create("Spot");
        spot->SetPosition(place);
        player().Teleport(spot);
    }

    // A pad of its own under the avatar's feet.
    SlotUnlockerProbe& PadCosting(const BigInt& cost) {
        // The row is a member so that it outlives the call for the pad made from it. A second pad
        // in the same test would overwrite the first one's row.
        _row.numSlot = 7777;
        _row.costBig = cost;
        auto* pad = Spawn(R"({"SlotUnlockerProbe": {}, "BoxCollider": {"size": 2, "trigger": true}})")
                        ->Get<SlotUnlockerProbe>();
        // Placed on the avatar, so a payment starts by the trigger without any walking.
        pad->object()->SetPosition(player().Position());
        pad->InitProbe(_row, nullptr);
        return *pad;
    }

    // Every tutorial step is done unless a test reopens one.
    std::string _guideMarks = std::string(66, '1');

private:
    RidesSlotInfo _row;
};

// A bill is worth 5 as long as the pile stays small, and one bill carries the remainder: 17 makes
// three bills of 7, 5 and 5. An amount of 3 still makes one bill.
TEST_F(ParkCore, APilesAmountIsSharedOverItsBillsAndArrivesWhole) {
    EnterPark();
    auto* pile = Spawn(R"({"at": [-8, 0, 2], "MoneyMatrix": {"_idHub": "T6", "_sizeMatirx": [2, 30, 3]},
                         "BoxCollider": {"size": 2, "trigger": true}})")
                     ->Get<MoneyMatrix>();
    std::vector<BigInt> credits;
    MsgType::MONEY_CHANGE.Add(nullptr, [&](const BigInt& share) { credits.push_back(share); });
    // The shares are cleared first, the bills get a second to settle, and the avatar stands on the
    // pile for two. It then walks off, so that the next AddMoney is not collected while it is
    // still being set up.
    const auto collect = [&] {
        credits.clear();
        RunSeconds(1);
        StandAt(pile->Position());
        RunSeconds(2);
        StandAt({0, 0, -4});
    };

    pile->AddMoney({}, 17, true);
    collect();
    EXPECT_THAT(credits, UnorderedElementsAre(7, 5, 5));

    pile->AddMoney({}, 3, false);
    collect();
    EXPECT_THAT(credits, UnorderedElementsAre(3));

    for (int i = 0; i < 5; ++i) pile->AddMoney({}, kFortune, true);
    EXPECT_EQ(model().GetMoneyInHub(MoneyHubID::T6), kFortune * 5);
    collect();
    // However large the amount, no more than 100 bills carry it, although the pile has 2 x 30 x 3
    // = 180 places.
    EXPECT_EQ(credits.size(), 100u);
    // The 120 are the 100 at the start plus the 17 and 3 collected before, so not a single coin of
    // the large sum is lost in the sharing.
    EXPECT_EQ(model().money(), kFortune * 5 + 120);
    EXPECT_EQ(model().GetMoneyInHub(MoneyHubID::T6), 0);
    // The bills still running are those on the avatar's back; the rest have been given back.
    EXPECT_EQ(std::ranges::count_if(Scene::FindAll<MoneyItem>(), &MoneyItem::IsRunning), StackedBills());
}

TEST_F(ParkCore, APaymentMovesExactlyTheGapHoweverLarge) {
    EnterPark();
    model().AddMoney(kFortune);
    // The cost equals what was added, so exactly the first 100 must remain, in the model and in
    // the saved string.
    const SlotUnlockerProbe& pad = PadCosting(kFortune);
    RunSeconds(2);
    EXPECT_EQ(pad.gap(), 0);
    EXPECT_TRUE(model().HasRidesUnlocked(7777));
    EXPECT_EQ(Prefs::GetString("coin_cnt_big"), "100");
}

// Cost and money both start at 100, so as long as each coin leaves one side and reaches the other,
// the gap equals the money at every moment.
TEST_F(ParkCore, APaymentEndsUnderAWindowAndNeverPaysWhatIsNotThere) {
    EnterPark();
    const SlotUnlockerProbe& pad = PadCosting(100);
    RunSeconds(0.5f);
    // The lock that a window takes is enough to stop the payment: without it, two more seconds
    // would have finished it.
    player().LockJoystick(BreakJoyStickType::UI);
    RunSeconds(2);
    EXPECT_GT(pad.gap(), 40);
    EXPECT_EQ(pad.gap(), model().money());
    EXPECT_EQ(Prefs::GetString("coin_cnt_big"), model().money().ToString());

    player().UnlockJoystick(BreakJoyStickType::UI);
    // Switching the pad off and on makes the avatar enter its trigger afresh, which starts a new
    // payment now that the lock is gone.
    pad.object()->SetActive(false);
    pad.object()->SetActive(true);
    RunSeconds(0.2f);
    // Ten coins vanish in the middle of the payment. The pad can then get 90 of its 100, and its
    // gap must stop at 10 without the money going below zero.
    model().AddMoney(-10);
    RunSeconds(2);
    EXPECT_EQ(pad.gap(), 10);
}

// A record of 120 paid out of 100 becomes 100 - 5 = 95, so that one more bill opens the slot. 99
// is still short and is left alone. For a cost of 3 the result would be negative and is held at 0.
TEST(SlotUnlockerProbe, ARecordPaidInFullButLockedIsPutOneBillShort) {
    for (const auto& [cost, paid, mended] : {std::tuple{100, 120, 95}, {100, 99, 99}, {3, 3, 0}}) {
        RidesSlotInfo row;
        row.costBig = cost;
        RidesInst record;
        record.SetPayedBig(paid);
        SlotUnlockerProbe::CompatibInstInfo(record, row);
        EXPECT_EQ(record.payedBig(), mended);
    }
}

TEST_F(ParkCore, APadShowsOnceAllItsPrerequisitesAreOpen) {
    Launch({1});
    // Leaves 50 of the initial 100, which is just what slot 201 asks for. One coin less, further
    // down, turns the answer to false.
    model().AddMoney(-50);
    EXPECT_FALSE(SlotBase::CanFullPayRides(201)) << "its pad is hidden";
    // Investing in slot 101 opens it, and with slot 1 open from the start, the pad of 201 can now
    // show.
    SlotBase::GetSlot(101)->objUnlocker()->Get<IInvestment>()->BeInvested(20);
    EXPECT_TRUE(SlotBase::GetSlot(101)->objHost()->IsActive());
    EXPECT_TRUE(SlotBase::CanFullPayRides(201));
    model().AddMoney(-1);
    EXPECT_FALSE(SlotBase::CanFullPayRides(201));
    // A slot number without a row costs 0 and raises no error.
    EXPECT_EQ(SlotBase::FetchCost(4242), 0);

    // A hidden pad's gap is one more than the money, which says nothing about stars.
    ASSERT_FALSE(SlotBase::GetSlot(2)->objUnlocker()->IsActive());
    TropicalIslandModel::inst()->AddStar(1000);
    EXPECT_FALSE(SlotBase::CanFullPayRides(2));
}

TEST_F(ParkCore, OnlyQuittingMaySaveTwiceInTenFramesAndItLandsTheBills) {
    EnterPark();
    // Eleven frames put any earlier save out of reach, so this AutoSave goes through and starts
    // the ten frames in which the next one is refused.
    RunFrames(11);
    manager().AutoSave(true);
    manager().AdRewardMoney2Player(1000, {0, 0, 0}, false);
    manager().AdRewardMoney2Player(1000, {0, 0, 0}, true);
    manager().DopendMoney(7, 5, 1);
    Scene::SendFocus(false);
    // Losing focus comes in the same frame as the save above, so nothing is written. Quitting
    // ignores the limit.
    EXPECT_NE(Prefs::GetString("coin_cnt_big"), "1100");
    Scene::SendQuit();
    // 1107 is the 100 at the start, one of the two rewards of 1000, and the 7 dropped, which were
    // still in flight when the game was quit.
    EXPECT_EQ(model().money(), 1107);
    EXPECT_EQ(Prefs::GetString("coin_cnt_big"), "1107");
    // The saved list holds one record for each tourist alive at the time of quitting.
    EXPECT_EQ(TouristDataSet::FetchCache().lstTouristData.size(), Tourist::all().size());
}

TEST_F(ParkCore, TouristsAreCountedOnceAsTheyComeToBeInside) {
    EnterPark();
    EXPECT_EQ(BusParkGlobal::gameLv(), 2);
    EXPECT_EQ(manager().cntValuableTourist(), 5 + 25) << "the level's rookies and the berth's load";
    EXPECT_EQ(manager().cntTouristInPark(), 0);

    int changes = 0;
    MsgType::TOURIST_CNT_CHANGE.Add(nullptr, [&] { ++changes; });
    // The second opening finds everybody counted already, so the number stays at 30 and does not
    // double.
    manager().ParkOpening();
    manager().ParkOpening();
    EXPECT_EQ(manager().cntTouristInPark(), 30);
    manager().GenGuideTourist4Ride({}, RidesId::BALLOON, 1);
    // All marks are set but bit 13, so the balloon ride is the only one this tourist has left to
    // visit.
    EXPECT_EQ(Tourist::all().back()->dataTour()->markToured, Tourist::TOUR_ALL_MARK - (1 << 13));
    EXPECT_EQ(manager().cntTouristInPark(), 31);
    Tourist::all().front()->LeavePark();
    EXPECT_EQ(manager().cntTouristInPark(), 30);
    // Four notices come from four calls, the repeated opening included, so a listener cannot take
    // a notice as proof that the number has moved.
    EXPECT_EQ(changes, 4);
}

TEST_F(ParkCore, TouristsSavedBeforeTheParkOpenedAreLetIn) {
    Prefs::SetString("tourist_data", R"({"lstTouristData": [{"markToured": 0}, {"markToured": 1}]})");
    // With these three slots open, Launch alone is enough: the saved tourists count as inside
    // although the berth never comes in this test.
    Launch({1, 101, 201});
    EXPECT_EQ(manager().cntTouristInPark(), 2);
}

TEST_F(ParkCore, ComingTwicePassesTheLevelOnce) {
    Launch();
    DingBusBerth::inst()->Coming();
    RunSeconds(1);
    // The second call falls into the first one's run. The idle mode is already on but not yet
    // joined, and the level must still end at 2, not 3.
    DingBusBerth::inst()->Coming();
    EXPECT_TRUE(GamingCenter::isIdleMode());
    EXPECT_FALSE(GamingCenter::joinedIdle());
    RunSeconds(7);
    EXPECT_TRUE(GamingCenter::joinedIdle());
    EXPECT_EQ(Prefs::GetInt("cur_lv"), 2);
    EXPECT_FALSE(DingBusBerth::inst()->object()->IsActive());
}

TEST_F(ParkCore, TheCollectingHintStaysTwoSecondsAndGoesAtTheFirstTouchOrPile) {
    // Changed before EnterPark, because Launch writes the marks to Prefs just ahead of the boot.
    _guideMarks[static_cast<size_t>(GUIDE_ID::PICK_MONEY)] = '0';
    EnterPark();
    const auto gesture = [] {
        // The cast is to a reference, so a pane of another type throws here and does not hand on a
        // null pointer.
        return dynamic_cast<UI::Game::UIIdleMainFrame&>(*IdleMainWindow::inst()->contentPane()).ctrlGesture;
    };
    const auto hint = [&] { return gesture()->page(); };
    ASSERT_EQ(BusParkGlobal::gameLv(), 2);
    ASSERT_EQ(hint(), 0);
    // Runs frame by frame, for three seconds at most, and stops at the very frame in which the
    // hint shows, so that the times below are measured from its start.
    for (int frame = 0; frame < 3 * 45 && hint() == 0; ++frame) RunFrames();
    ASSERT_EQ(hint(), 1);

    Input::Press({270, 700});
    RunFrames();
    Input::Release();
    RunSeconds(1.5f);
    EXPECT_EQ(hint(), 1) << "a touch ends it no sooner than two seconds after it showed";
    // Together 2.1 seconds since the hint showed, just past its minimum of two. The touch made
    // earlier is remembered and ends it now.
    RunSeconds(0.6f);
    EXPECT_EQ(hint(), 0);

    // The hint is put up by hand, so its second way to end is tested without waiting for it to
    // come again.
    gesture()->SetPage(1);
    MsgType::MONEY_SUCKED(0);
    EXPECT_EQ(hint(), 0) << "collecting a pile ends it at once";
}

TEST_F(ParkCore, TheJoystickWorksOnlyWhileNobodyHoldsIt) {
    EnterPark();
    // Starts from the same place each time and drags 60 pixels to the right, so the distances can
    // be compared. The result is the way along x from -10.
    const auto walkedInASecond = [] {
        StandAt({-10, 0, -4});
        Input::Press({200, 600});
        RunFrames();
        Input::MoveTo({260, 600});
        RunSeconds(1);
        Input::Release();
        RunFrames();
        return player().Position().x + 10;
    };
    const float onFoot = walkedInASecond();
    EXPECT_GT(onFoot, 5);

    player().LockJoystick(BreakJoyStickType::UI);
    player().LockJoystick(BreakJoyStickType::UI_GUIDE);
    // Each reason holds its own lock: giving back UI leaves UI_GUIDE in force, and the avatar does
    // not move at all.
    player().UnlockJoystick(BreakJoyStickType::UI);
    EXPECT_EQ(walkedInASecond(), 0);
    player().UnlockJoystick(BreakJoyStickType::UI_GUIDE);
    player().UpdateVehicle(ParkVehicleId::MOTO);
    // The moto goes one and a half times as far as walking does in the same second.
    EXPECT_NEAR(walkedInASecond(), onFoot * 1.5f, 0.1f);
}

TEST_F(ParkCore, ClosingTheShopOverAnOfferLeavesTheAvatarHeld) {
    EnterPark();
    const auto held = [] { return player().IsJoystickLocked(BreakJoyStickType::UI); };
    WindowManager::Open(WindowId::SUIT_CASE);
    RunSeconds(1);
    WindowManager::Open(WindowId::IAP, {IapPurchaseFromUI::Suitcase});
    RunSeconds(1);
    ASSERT_TRUE(held());
    // The offer lies over the shop and both need the avatar held. Closing the upper window must
    // not release the lock that the lower one still relies on.
    WindowManager::Close(WindowId::IAP);
    RunSeconds(1);
    EXPECT_TRUE(WindowManager::IsOpened(WindowId::SUIT_CASE));
    EXPECT_TRUE(held());
    WindowManager::Close(WindowId::SUIT_CASE);
    RunSeconds(1);
    EXPECT_FALSE(held());
}

TEST_F(ParkCore, AStoreGameClosedByAnyoneGivesTheStoreAndTheAvatarBack) {
    // Slot 10001 is the one that brings the balloon store into the park.
    EnterPark({1, 101, 201, 10001});
    const BalloonStore* store = BalloonStore::inst();
    ASSERT_TRUE(store);
    WindowManager::Open(WindowId::BALLOON_MAKE);
    RunSeconds(1);
    ASSERT_TRUE(store->IsClosed());
    ASSERT_TRUE(player().IsJoystickLocked(BreakJoyStickType::UI));
    // Closed through the window manager and not by the game itself, so giving back the store and
    // the joystick has to hang on the closing of the window.
    WindowManager::Close(WindowId::BALLOON_MAKE);
    RunSeconds(1);
    EXPECT_FALSE(store->IsClosed());
    EXPECT_FALSE(player().IsJoystickLocked(BreakJoyStickType::UI));
}

TEST_F(ParkCore, AVehicleReplacesTheStackByTheBagAndShrinksAwayAtAPost) {
    Prefs::SetString("unlocked_park_vehicle", R"({"Items": [5]})");
    // Six coins make a stack of two bills, which is what the last check expects once the avatar is
    // on foot again.
    Prefs::SetString("coin_cnt_big", "6");
    EnterPark();
    const auto pose = [] { return player().object()->GetInChildren<Animator>()->GetInt("driveType"); };
    EXPECT_EQ(pose(), 1) << "the saved unicorn";
    EXPECT_TRUE(PlayerMoneyBag::inst()->object()->IsActive());
    EXPECT_EQ(StackedBills(), 0);

    // Hiding is temporary: the vehicle stays chosen, and DelayShowVehicle brings back the same
    // pose.
    player().DelayHideVehicle();
    RunSeconds(0.5f);
    EXPECT_EQ(pose(), 0);
    player().DelayShowVehicle();
    RunSeconds(1);
    EXPECT_EQ(pose(), 1);

    // Changed in the middle of shrinking.
    player().DelayHideVehicle();
    // A tenth of a second is less than the shrinking takes, so the show and the change of vehicle
    // both arrive while it is under way. One vehicle must be left at the end, the new one.
    RunSeconds(0.1f);
    player().DelayShowVehicle();
    player().UpdateVehicle(ParkVehicleId::CAR_PINK);
    RunSeconds(1);
    EXPECT_EQ(pose(), 3);
    EXPECT_EQ(player().object()->GetAllInChildren<ParkVehicleBase>().size(), 1u);

    // The choice in the model and the vehicle under the avatar are separate, so both are set to
    // none.
    model().SelectVehicle(ParkVehicleId::NONE);
    player().UpdateVehicle(ParkVehicleId::NONE);
    EXPECT_EQ(pose(), 0);
    EXPECT_FALSE(PlayerMoneyBag::inst()->object()->IsActive());
    EXPECT_EQ(StackedBills(), 2);
}

TEST_F(ParkCore, OnlookersWaitToBeSeenBeforeTheyGiveUp) {
    const auto onlookers = [] { return RidesManager::inst()->GetRides(0)->object()->GetAllInChildren<FakeTourist>(); };
    Launch({1, 101});
    // The berth has not come yet, so nobody sees the onlookers. Forty seconds, enough for them to
    // leave later, must not use up their patience here.
    RunSeconds(40);
    EXPECT_EQ(onlookers().size(), 3u);
    DingBusBerth::inst()->Coming();
    RunSeconds(40);
    EXPECT_TRUE(onlookers().empty());
}

TEST_F(ParkCore, ThePlayerHearsFromWhereTheAvatarStands) {
    EnterPark();
    RunSeconds(2);
    // The listener hangs below the idle camera's object, yet it has to stand within three units of
    // the avatar.
    const auto* ear = CineMaster::inst()->camera(CineCameraId::IDLE)->object()->GetInChildren<SoundListener>();
    ASSERT_TRUE(ear && ear->IsRunning());
    EXPECT_LT(Distance(ear->Position(), player().Position()), 3);
}

TEST_F(ParkCore, TheWayToTheFarEndLeadsStraightUpTheAvenue) {
    Launch();
    auto* walker = Spawn(R"({"at": [0, 0, -5], "PathAgent": {"speed": 10}})")->Get<PathAgent>();
    walker->SetDestination({0, 0, 84});
    // Twelve seconds of 45 frames each. The way is 89 units long, about nine seconds at speed 10.
    // The sideways limit is checked in every frame, so even a short detour fails.
    for (int frame = 0; frame < 45 * 12; ++frame) {
        RunFrames();
        ASSERT_LT(std::abs(walker->Position().x), 4);
    }
    EXPECT_TRUE(walker->hasArrived());
}

TEST_F(ParkCore, AStoppedClockGivesTheAvatarNoSpeed) {
    EnterPark();
    Time::SetScale(0);
    // Moves the avatar while no time passes. A speed worked out as distance over time would divide
    // by zero here, and it has to come out as 0.
    player().object()->SetPosition(player().Position() + kRight);
    RunFrames();
    EXPECT_EQ(player().walkSpeed(), 0);
}

TEST_F(ParkCore, TheStreetArtistBringsHisTipsToAPlayerWhoIsNear) {
    EnterPark({1, 101});
    // Without tourists nobody adds money during the test, and five seconds let what is already
    // under way arrive before the sum is taken.
    Tourist::DestroyAll();
    RunSeconds(5);
    model().AddMoney2Robot(kFortune);
    // The sum is taken before the tips change hands, so money lost or counted twice on the way to
    // the player would show.
    const BigInt expected = model().money() + model().moneyInRobot();
    StandAt(Scene::FindFirst<StreetArtist>()->Position() + kForward * 5.0f);
    RunSeconds(6);
    EXPECT_EQ(model().money(), expected);
    EXPECT_EQ(Prefs::GetString("money_robot_big"), "0");
}

TEST_F(ParkCore, ACameraPutIntoAPlaceReplacesTheOneThere) {
    EnterPark();
    CineMaster& director = *CineMaster::inst();
    auto* first = Spawn(R"({"VirtualCamera": {}})")->Get<VirtualCamera>();
    auto* second = Spawn(R"({"VirtualCamera": {}})")->Get<VirtualCamera>();
    director.Change(CineCameraId::FIRE_TRUCK, first);
    // Putting in the second camera stops the first, and the place stays the active one, which is
    // why the idle camera is not running either.
    director.Change(CineCameraId::FIRE_TRUCK, second);
    EXPECT_FALSE(first->IsRunning());
    EXPECT_FALSE(director.camera(CineCameraId::IDLE)->IsRunning());

    // Joining a store switches to its camera and marks the player as busy; leaving, with the same
    // id, undoes both.
    GamingCenter::inst()->JoinStoreInIdle(true, CineCameraId::FIRE_TRUCK);
    EXPECT_TRUE(second->IsRunning());
    EXPECT_FALSE(GamingCenter::isFreeInIlde());
    GamingCenter::inst()->JoinStoreInIdle(false, CineCameraId::FIRE_TRUCK);
    EXPECT_TRUE(director.camera(CineCameraId::IDLE)->IsRunning());
    EXPECT_TRUE(GamingCenter::isFreeInIlde());
}

TEST_F(ParkCore, PooledWidgetsGoBackWhenTheirTimeIsUp) {
    EnterPark();
    SceneObject* dreamer = SceneObject::Create("Dreamer");
    EXPECT_TRUE(TouristBubble::PopIdea(dreamer, 1));
    // The dreamer already has a bubble, so a second idea is refused while the first is up.
    EXPECT_FALSE(TouristBubble::PopIdea(dreamer, 2));
    PriceBubble::PopPrice({}, 1234567);
    RideUnlockTips* tips = RideUnlockTips::Borrow();
    tips->ShowTips({}, 4);
    RunFrames(2);
    tips->HideTips();
    EXPECT_TRUE(Scene::FindFirst<PriceBubble>()->IsRunning());

    // The bubble's owner is switched off before its time is up. The bubble must still go back to
    // the pool and not wait for its owner.
    dreamer->SetActive(false);
    RunSeconds(1.5f);
    EXPECT_EQ(std::ranges::count_if(Scene::FindAll<TouristBubble>(), &TouristBubble::IsRunning), 0);
    EXPECT_FALSE(Scene::FindFirst<PriceBubble>()->IsRunning());
    EXPECT_FALSE(tips->IsRunning());
}

}  // namespace
}  // namespace quindle
