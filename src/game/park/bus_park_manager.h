// The park's scene manager. It loads the tables and the saved models, runs the autosave, does the park's half of each
// change of mode, and is the only maker of tourists (tourist_spawning.cpp).
#pragma once

#include "engine/tween/tween.h"
#include "foundation/base/singleton.h"
#include "game/state/balance_tables.h"
#include "game/state/tourist_records.h"

namespace quindle {

class Tourist;
struct RidesInst;

class BusParkManager : public SingletonMonoBase<BusParkManager> {
public:
    // Once, as play begins: slots, rides and tourists take their saved state.
    void Init();
    // For the mode switch only.
    void EnterPark(int from);
    void ExitPark();
    // Writes what has changed and flushes the store, at most once in 10 frames. The ticker's saves leave out the
    // tourists and the visit.
    void AutoSave(bool byTicker);

    // Each is null when the table has no such row.
    const RidesSlotInfo* GetSlotInfo(int slotId) const { return _tables.GetSlotInfo(slotId); }
    const RideLevels* GetRideUpgradeData(RidesId id) const { return _tables.GetRideUpgradeData(id); }
    const RideAttrSteps* GetRideUpgradeAttrData(RidesId id) const { return _tables.GetRideUpgradeAttrData(id); }

    // A shower of bills from that point to the avatar, which credits the value as they land.
    void AdRewardMoney2Player(const BigInt& value, Vec3 pos, bool onlyAnimation);
    // Credits the value bit by bit.
    void DopendMoney(const BigInt& value, float dur, float delay);
    // Adds park stars, which fly to their counter from a point of the stage, or from its centre.
    void AddStarAndFly(int cnt, Vec2 from, float rdmRadius);
    void AddStarAndFly(int cnt, float rdmRadius);
    // Points the guide at the queue that most needs the player, or else at the bus stop.
    void ShowCompassGuide();
    void ShowFirePositionGuide();

    // Without a record it gets a new one, and without a look, a random one.
    Tourist* InstantiateTourist(Vec3 pos, Quat rot, TouristRecord data = nullptr, SceneObject* look = nullptr);
    void Passenger2Tourist(SceneObject* passenger);
    // Over the next frames; without a point, at the park's own.
    void SpawnTourist4AdMore(int cnt, SceneObject* point = nullptr);
    void SpawnVipTourist(int mark, SceneObject* born, SceneObject* look);
    // Tourists who want that ride and no other.
    void GenGuideTourist4Ride(Vec3 pos, RidesId ridesId, int cnt);
    // Lets everybody in, those who wait and those still to come.
    void ParkOpening();

    // How many passengers of this level may become tourists.
    static int maxTouristJoinCnt() { return _maxTouristJoinCnt; }
    // Tourists who have not yet turned to leave, and those of them who are inside the park.
    int cntValuableTourist() const { return _cntTouristTotal; }
    int cntTouristInPark() const { return _cntTouristInPark; }

    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    BalanceTables ParseTables() const;
    void LoadTemplateData();
    void InitControl();
    void ReleaseControl();
    void SaveNow(bool byTicker);

    void OnAutoSaveTick() { AutoSave(true); }
    void OnAutoCheckTourIdea();
    void OnSegwayChange(bool on);
    void OnExcitingChange(bool on);
    void OnRidesUnlock(RidesInst& record);
    void OnStarLevelChange(int level);
    void DelayShowStarLevelUp();

    void InitTouristFromCached();
    void GenTouristWithCachedData(const TouristRecord& record);
    void SpawnTourist4Rookie();
    void ResetLimition();
    void LimitToiletingCnt();
    void LimitStoreCnt();
    void CheckParkOpened();
    void CountTouristsInPark();
    void OnTouristJoinPark() { CountTouristsInPark(); }
    void OnTouristLeavePark();
    void OnApplyCheckingJoinBus() { ++_applyCheckingJoinBus; }

    static inline int _maxTouristJoinCnt = 0;

    // Where tourists appear outside the park.
    Ref<SceneObject> _tfSpawn;
    AssetRef<JsonAsset> _slotUnlockfile;
    AssetRef<JsonAsset> _rideUpgradefile;
    AssetRef<JsonAsset> _rideAttrUpgradefile;

    BalanceTables _tables;
    int _lastFrameSaved = 0;
    int _cntTouristInCurLevel = 0;
    int _cntTouristTotal = 0;
    int _cntTouristInPark = 0;
    int _applyCheckingJoinBus = 0;
    bool _hasParkOpened = false;
    bool _hasInitTouristInCached = false;
    bool _hasRidesUnlockedBefore = false;
    bool _isStarLevelUpOwed = false;
    bool _wasSuspended = false;
    Tween _tl4DoMoney;
};

}  // namespace quindle
