/*
 * Checks how the saved state of the park, the item bag, the island and the player's experience
 * survives a relaunch, damaged values included. A test changes one model, saves it, and loads a
 * second model from the same Prefs, so whatever the second one knows must have gone through the
 * store. Events are caught by listeners that write into local variables. Some values are saved at
 * once and others wait for AutoSave, and the tests pin down which is which.
 */
#include "game/state/bus_park_model.h"

#include "engine/storage/prefs.h"
#include "foundation/base/msg_type.h"
#include "game/state/bus_park_counter.h"
#include "game/state/bus_park_global.h"
#include "game/state/item_bag_model.h"
#include "game/state/state_hooks.h"
#include "game/state/tropical_island_model.h"
#include "game/state/tycoon_exp_model.h"
#include "support/test_world.h"

namespace quindle {
namespace {

using ::testing::ElementsAre;

// A model as the next launch would load it.
template <class Model>
std::unique_ptr<Model> Launch() {
    // Several models may be alive together over one store. A new one sees only what the others
    // have already written, not what they hold in memory.
    auto model = std::make_unique<Model>();
    model->Init();
    return model;
}

void ExpectNewPark(BusParkModel& park) {
    EXPECT_EQ(park.money(), 100);
    EXPECT_EQ(park.moneyInRobot(), 0);
    EXPECT_EQ(park.gem(), 0);
    EXPECT_EQ(park.starLv(), 1);
    EXPECT_TRUE(park.hasFreeGem());
    EXPECT_THAT(
        (std::array{park.cntBalloonNormal(), park.cntBalloonVip(), park.cntHatInStore(), park.cntColaInStore()}),
        ElementsAre(3, 0, 3, 5));
    EXPECT_EQ(park.curLockedVehicle(), ParkVehicleId::NONE);
    EXPECT_FALSE(park.HasRidesUnlocked(RidesId::RIDE_1));
    EXPECT_FALSE(park.hasTouristInCached());
    EXPECT_EQ(park.GetToiletInfo(0), nullptr);
}

TEST(BusParkModel, StartsAsANewParkWithoutASaveOrWithRubbishInEveryKey) {
    ExpectNewPark(*Launch<BusParkModel>());
    // Broken JSON, a negative number as text, a quoted string, JSON with a tail, a negative
    // integer, one too large for 32 bits and a huge floating-point number. Every key gets each of
    // them, whatever type it normally holds.
    for (const PrefValue& rubbish :
         std::vector<PrefValue>{"{oops", "-7", "\"x\"", "[[1]]x", int64_t{-7}, int64_t{1} << 40, 1e300}) {
        for (const char* key : {"coin_cnt_big",
                                "money_robot_big",
                                "gem_cnt",
                                "free_gem_utc",
                                "park_star_cnt",
                                "rides_inst",
                                "rides_up_attr",
                                "balloon_normal",
                                "balloon_vip",
                                "hat_in_store",
                                "cola_in_store",
                                "cur_unlocked_vehicle",
                                "unlocked_park_vehicle",
                                "tourist_data",
                                "toilet_info",
                                "items_inst",
                                "island_star_cnt",
                                "island_region_unlocked",
                                "tycoon_lv",
                                "cur_lv",
                                "counter_offline"}) {
            Prefs::Set(key, rubbish);
        }
        LogCapture log;
        ExpectNewPark(*Launch<BusParkModel>());
        EXPECT_EQ(Launch<ItemBagModel>()->FetchItemCnt(1), 0);
        EXPECT_EQ(Launch<TropicalIslandModel>()->star(), 0);
        EXPECT_TRUE(Launch<TropicalIslandModel>()->IsRegionLocked(RegionNum::RegionNum8));
        EXPECT_EQ(Launch<TycoonExpModel>()->curLevel(), 1);
        EXPECT_EQ(BusParkGlobal::SavedGameLv(), 1);
        // There is nothing to compare here: resuming a visit from a rubbish record must simply not
        // throw.
        BusParkCounter::Join(true);
        EXPECT_GT(log.Count("coin_cnt_big"), 0);
    }
}

TEST(BusParkModel, DamageInsideTheRidesRecordCostsOnlyTheDamagedValue) {
    // The stray 7 is no record and is passed over. Slot 201 stays unlocked though its level and
    // payment are unreadable, which then count as 1 and 0. Slot 301 keeps its payment of 40
    // despite the bad level. The hub amounts are found by position, so "15" at index 1 is R1's and
    // "-2" at index 2 leaves R2 with 0; a damaged entry must not shift those after it.
    Prefs::SetString("rides_inst", R"({"allRides": [7,
      {"numSlot": 201, "payedStr": "x", "lv": "high", "utcUnlocked": "99"},
      {"numSlot": 301, "payedStr": "40", "lv": -3}], "moneyStrInHub": ["", "15", "-2", null, "9"]})");
    const auto park = Launch<BusParkModel>();
    EXPECT_TRUE(park->HasRidesUnlocked(201));
    EXPECT_EQ(park->FetchRidesInst(201)->lv, 1);
    EXPECT_EQ(park->FetchRidesInst(201)->payedBig(), 0);
    EXPECT_EQ(park->FetchRidesInst(301)->payedBig(), 40);
    EXPECT_EQ(park->GetMoneyInHub(MoneyHubID::R1), 15);
    EXPECT_EQ(park->GetMoneyInHub(MoneyHubID::R2), 0);
    EXPECT_EQ(park->GetMoneyInHub(MoneyHubID::R4), 9);
}

TEST(BusParkModel, WritesTheStoredFormsAndReadsThemBack) {
    const BigInt fortune = BigInt::Parse("123456789012345678901234567890");
    const auto park = Launch<BusParkModel>();
    park->HFT(fortune);
    park->FetchRidesInst(301)->SetPayedBig(40);
    park->SetMoneyInHub(MoneyHubID::R2, fortune);
    // NONE is no hub, so this 5 must leave no trace in the stored list below.
    park->SetMoneyInHub(MoneyHubID::NONE, 5);
    EXPECT_FALSE(Prefs::HasKey("coin_cnt_big")) << "waits for the autosave";
    park->AutoSave();
    park->FetchRideUpAttr(RidesId::RIDE_2)->maxTrIdx = 2;
    park->SaveRidesUpAttr();
    park->UnlockVehicle(ParkVehicleId::MOTO);
    park->ApplyTouristData()->markToured = 3;
    park->SaveTouristData();
    park->ApplyToiletInfo()->paper = 4;
    // The paper count was changed straight on the record, so the test sets the flag itself before
    // it saves.
    park->toiletInfoDirty = true;
    park->SaveToiletInfo();

    // Amounts are stored as text, since one of thirty digits fits no built-in integer. The hub
    // list is as long as its last used index needs: two empty entries and then R2. The numeric
    // fields beside them stay 0 or empty but are still written, and the text is compared exactly,
    // field order included.
    EXPECT_EQ(Prefs::GetString("rides_inst"),
              R"({"allRides":[{"numSlot":301,"payed":0,"payedStr":"40","lv":0,"utcUnlocked":""}],"moneyInHub":[],)"
              R"("moneyStrInHub":["","","123456789012345678901234567890"]})");
    EXPECT_EQ(Prefs::GetString("rides_up_attr"), R"([{"rideId":2,"maxTrIdx":2,"profitIdx":0}])");
    EXPECT_EQ(Prefs::GetString("unlocked_park_vehicle"), R"({"Items":[2]})");

    Prefs::SetInt("cur_unlocked_vehicle", 4);  // not owned
    // Vehicle 4 is not in the saved list of owned ones, so the load falls back to the MOTO, which
    // is.
    const auto again = Launch<BusParkModel>();
    EXPECT_EQ(again->money(), fortune + 100);
    EXPECT_EQ(again->GetMoneyInHub(MoneyHubID::R2), fortune);
    EXPECT_EQ(again->FetchRideUpAttr(RidesId::RIDE_2)->maxTrIdx, 2);
    EXPECT_EQ(again->curLockedVehicle(), ParkVehicleId::MOTO);
    EXPECT_EQ(again->lstCurCachedTouristData().at(0)->markToured, 3);
    EXPECT_EQ(again->GetToiletInfo(0)->paper, 4);
}

TEST(BusParkModel, BalancesStopAtZeroAndEventsCarryWhatWasAsked) {
    const auto park = Launch<BusParkModel>();
    BigInt heard;
    MsgType::MONEY_CHANGE.Add(nullptr, [&](const BigInt& delta) { heard = delta; });
    // The balance can lose only the 100 it has, yet listeners hear the full -500.
    park->AppendMoney(-500);
    EXPECT_EQ(park->money(), 0);
    EXPECT_EQ(heard, -500);

    park->AddGem(2);
    // Three gems cannot be paid out of two, and the refusal must take nothing, or the payment of
    // two that follows would fail.
    EXPECT_FALSE(park->TryUseGem(3, 1, 0, ""));
    EXPECT_TRUE(park->TryUseGem(2, 1, 0, ""));
    // The default of -1 tells a saved 0 from a key that was never written.
    EXPECT_EQ(Prefs::GetInt("gem_cnt", -1), 0);
    park->AddGem(INT_MAX);
    // The balance is already at the largest int, so the five more must be cut off and not wrap
    // round to a negative number. The free gem counts as taken all the same.
    park->AddFreeGem(5);
    EXPECT_EQ(park->gem(), INT_MAX);
    EXPECT_FALSE(Launch<BusParkModel>()->hasFreeGem());
}

TEST(BusParkModel, UnlocksASlotOnceAndSkipsStarLevelsInOneEvent) {
    const auto park = Launch<BusParkModel>();
    std::vector<int> heard;
    MsgType::RIDES_UNLOCKED.Add(nullptr, [&](RidesInst& record) { heard.push_back(record.numSlot); });
    MsgType::STAR_LEVEL_CHANGE.Add(nullptr, [&](int level) { heard.push_back(level); });
    park->UnlockRidesSlot(park->FetchRidesInst(RidesId::TOLIET), 0);
    park->UnlockRidesSlot(park->FetchRidesInst(9901), 0);
    // Nine stars are still level 1 and raise no event. The next 36 make 45, which is level 3, and
    // listeners hear 3 alone with no 2 before it.
    park->AddStar(9);
    park->AddStar(36);
    EXPECT_THAT(heard, ElementsAre(9901, 3));
    EXPECT_TRUE(Launch<BusParkModel>()->HasRidesUnlocked(9901));
}

TEST(TouristDataSet, LoadsTheFirstNinetyNineAndTheLastOfALongList) {
    TouristDataSet set;
    for (int mask = 1; mask <= 120; ++mask) TouristDataExtends::ApplyData(set)->markToured = mask;
    TouristDataSet::Save(set);
    const auto records = TouristDataSet::FetchCache().lstTouristData;
    ASSERT_EQ(records.size(), 100u);
    // New records go to the front, so index i holds 120 - i and index 98 holds 22. The last place
    // goes to the oldest record, 1, and those from 21 down to 2 are dropped.
    EXPECT_EQ(records[98]->markToured, 22);
    EXPECT_EQ(records[99]->markToured, 1);
}

TEST(ItemBagModel, CountsOnlyWhileRegisteredAndAcrossLaunches) {
    const auto bag = Launch<ItemBagModel>();
    // Nothing has been registered yet, so this is not counted and the save has nothing to write.
    bag->Collect4Check(VIRTUAL_ITEM_ID::VISIT_STAFF, 1);
    bag->Save();
    EXPECT_FALSE(Prefs::HasKey("items_inst"));
    bag->ApplyRecord4Check(VIRTUAL_ITEM_ID::VISIT_STAFF, true);
    bag->Collect4Check(1001, 2);
    bag->Save();

    const auto again = Launch<ItemBagModel>();
    // The registration was saved with the count, so the relaunched bag goes on from 2 to 3 without
    // another call to register.
    again->Collect4Check(1001, 1);
    EXPECT_EQ(again->FetchItemCnt(1001), 3);
    again->StopRecord4Check(1001);
    again->Collect4Check(1001, 1);
    EXPECT_EQ(again->FetchItemCnt(1001), 0);
}

TEST(TycoonExpModel, RisesOneLevelAtATimeAndStopsAtTheTop) {
    const auto tycoon = Launch<TycoonExpModel>();
    tycoon->AddExp(25);
    // Level 1 takes 20 of the 25 points and the other 5 carry over to level 2.
    EXPECT_EQ(std::pair(tycoon->curLevel(), tycoon->curExp()), std::pair(2, 5));
    // Twenty calls are more than the seven levels left to climb, so the later ones must leave
    // level 9 as it is.
    for (int i = 0; i < 20; ++i) tycoon->AddExp(200'000'000);
    EXPECT_EQ(Launch<TycoonExpModel>()->curLevel(), 9);
}

TEST(TropicalIslandModel, SavesRegionsAtOnceAndPaidStarsWithTheAutosave) {
    const auto island = Launch<TropicalIslandModel>();
    island->UnlockRegion(RegionNum::RegionNum2);
    // 9 is bits 0 and 3: the region open from the start and the one just unlocked.
    EXPECT_EQ(Prefs::GetInt("island_region_unlocked"), 9);
    // The loop runs one past the regions at both ends, and a number that names no region must
    // count as locked.
    for (int region = -1; region <= 9; ++region) {
        EXPECT_EQ(island->IsRegionLocked(static_cast<RegionNum>(region)), region != 0 && region != 3) << region;
    }
    island->AddStar(3);
    // This would take 3 stars to -2, so the balance stops at 0. Until the autosave the store still
    // holds the 3.
    island->HFT(-5);
    EXPECT_EQ(Prefs::GetInt("island_star_cnt"), 3);
    island->AutoSave();
    EXPECT_EQ(Prefs::GetInt("island_star_cnt"), 0);
}

TEST(BusParkCounter, AVisitThatWasInterruptedGoesOnCounting) {
    float seconds = 0;
    StateHooks::parkVisitEnded.Add(nullptr, [&](int, int, float duration, int) { seconds = duration; });
    BusParkGlobal::SetGameType(GameType::IDLE);
    BusParkCounter::Join(false);
    Time::AdvanceVirtualClock(40);
    BusParkCounter::Save2Offline();
    // The 40 seconds before the break come back from the saved record and the 2 after it are
    // added, which makes 42. Leaving then removes the record, so that it cannot be counted into
    // another visit.
    BusParkCounter::Join(true);
    Time::AdvanceVirtualClock(2);
    BusParkCounter::Leave(1);
    EXPECT_NEAR(seconds, 42, 0.01);
    EXPECT_FALSE(Prefs::HasKey("counter_offline"));
}

}  // namespace
}  // namespace quindle
