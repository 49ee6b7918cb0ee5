// The saved state of the park and of the player's wallet. The park manager loads it and drives its autosave.
// Money, piles and part-paid pads change many times a second and wait for that autosave; the rest is written at once.
#pragma once

#include <cstdint>
#include <set>
#include <span>

#include "foundation/base/singleton.h"
#include "game/state/iap_purchase_from_ui.h"
#include "game/state/park_ids.h"
#include "game/state/ride_records.h"
#include "game/state/toilet_records.h"
#include "game/state/tourist_records.h"

namespace quindle {

class BusParkModel : public SingletonBase<BusParkModel> {
public:
    // The gems that stand in for one video.
    static constexpr int AD_TO_GEM = 2;

    // Loads everything; later calls do nothing.
    void Init();
    // Writes the money and the rides record if they changed.
    void AutoSave();
    void InvalidateData() { _isDirty = true; }

    // Money never drops below 0. Each change raises MONEY_CHANGE with the amount asked for.
    const BigInt& money() const { return _money; }
    // More than the player can pay.
    BigInt maxBigInt() const { return _money + 1; }
    // Saves nothing.
    void AppendMoney(const BigInt& delta);
    // Saves at once.
    void AddMoney(const BigInt& amount);
    // Leaves the saving to the autosave.
    void HFT(const BigInt& amount);
    // Money that is flying to the player is not yet in the balance, but is saved with it: it has left its pile, and a
    // game that ends now must not lose it.
    void ExpectMoney(const BigInt& amount);
    void ReceiveExpectedMoney(const BigInt& amount);
    void SaveMoney();

    // What the street artist has collected.
    const BigInt& moneyInRobot() const { return _moneyInRobot; }
    void AddMoney2Robot(const BigInt& delta);
    void ClearMoneyInRobot() { AddMoney2Robot(-_moneyInRobot); }

    int gem() const { return _gem; }
    void AddGem(int delta);
    // False, and nothing happens, when the player has too few.
    bool TryUseGem(int cnt, int useType, int param2, const std::string& adSceneName);
    // The next free gems come with the next local day.
    void AddFreeGem(int cnt);
    bool hasFreeGem() const;
    std::uint32_t utc4FreeGem() const { return _utc4FreeGem; }
    void SetUtc4FreeGem(std::uint32_t utc) { _utc4FreeGem = utc; }
    bool showGemOnAdBtn() const { return false; }

    // Park stars come from ride upgrades. (Island stars are TropicalIslandModel's.)
    int starCnt() const { return _starCnt; }
    int starLv() const { return _starLv; }
    void AddStar(int cnt);

    // Never null: a slot without a record gets one.
    RidesInst* FetchRidesInst(int slot);
    RidesInst* FetchRidesInst(RidesId id) { return FetchRidesInst(RidesIdExt::ConvertToSlotId(id)); }
    bool HasRidesUnlocked(int slot) const { return _hsUnlockedRidesCache.contains(slot); }
    bool HasRidesUnlocked(RidesId id) const { return HasRidesUnlocked(RidesIdExt::ConvertToSlotId(id)); }
    bool HasRidesUnlocked(std::span<const int> slots) const;
    // Opens the slot, once. `unlockType` is for the analytics: 0 money, 1 gems, 2 videos.
    void UnlockRidesSlot(RidesInst* inst, int unlockType);
    // Marks the gate's three slots open in their records only.
    void FreeOpenAllGate();
    void SaveRides();

    BigInt GetMoneyInHub(MoneyHubID hub) const;
    void SetMoneyInHub(MoneyHubID hub, const BigInt& amount);
    void ClearMoneyInHub(MoneyHubID hub);

    // Never null.
    RidesUpAttr* FetchRideUpAttr(RidesId id);
    void SaveRidesUpAttr();

    // The stores' stocks. The setters do not save.
    int cntBalloonNormal() const { return _cntBalloonNormal; }
    int cntBalloonVip() const { return _cntBalloonVip; }
    int cntHatInStore() const { return _cntHatInStore; }
    int cntColaInStore() const { return _cntColaInStore; }
    void SetCntBalloonNormal(int cnt) { _cntBalloonNormal = cnt; }
    void SetCntBalloonVip(int cnt) { _cntBalloonVip = cnt; }
    void SetCntHatInStore(int cnt) { _cntHatInStore = cnt; }
    void SetCntColaInStore(int cnt) { _cntColaInStore = cnt; }
    void AddBalloon(int cnt, bool isVip, bool silence);
    void AddHat(int cnt, bool silence);
    void AddCola(int cnt);

    // The vehicle that the avatar uses.
    ParkVehicleId curLockedVehicle() const { return _curLockedVehicle; }
    bool VehicleUnlocked(ParkVehicleId id) const;
    void SelectVehicle(ParkVehicleId id);
    // Selects it too.
    void UnlockVehicle(ParkVehicleId id);

    TouristRecord ApplyTouristData() { return TouristDataExtends::ApplyData(_touristDataSet); }
    void RemoveTouristData(const TouristRecord& record) { TouristDataExtends::RemoveData(_touristDataSet, record); }
    const std::vector<TouristRecord>& lstCurCachedTouristData() const { return _touristDataSet.lstTouristData; }
    bool hasTouristInCached() const { return !lstCurCachedTouristData().empty(); }
    // At most once a frame, unless forced.
    void SaveTouristData(bool force = false);

    ToiletInfo* ApplyToiletInfo() { return ToiletInfoExtends::ApplyData(_toiletInfoSet); }
    // Null past the end.
    ToiletInfo* GetToiletInfo(int idx);
    // Writes the cubicles when toiletInfoDirty is set, and clears it.
    void SaveToiletInfo();
    bool toiletInfoDirty = false;

    // Where the shop was last opened from, for the purchase event. Not saved.
    IapPurchaseFromUI iapFromUI = IapPurchaseFromUI::MainShop;
    std::string iapFromScene;

private:
    void LoadWallet();
    void LoadRides();
    void LoadStocks();
    void LoadVehicles();

    bool _hasInit = false;
    bool _isDirty = false;
    BigInt _money;
    BigInt _moneyExpected;
    BigInt _moneyInRobot;
    int _gem = 0;
    std::uint32_t _utc4FreeGem = 0;
    int _starLv = 1;
    int _starCnt = 0;
    RidesInstSet _allRidesInst;
    std::set<int> _hsUnlockedRidesCache;
    std::deque<RidesUpAttr> _allRidesUpAttr;
    int _cntBalloonNormal = 0;
    int _cntBalloonVip = 0;
    int _cntHatInStore = 0;
    int _cntColaInStore = 0;
    std::vector<int> _lstUnlockVehicle;
    ParkVehicleId _curLockedVehicle = ParkVehicleId::NONE;
    TouristDataSet _touristDataSet;
    int _lastTouristSaveFrame = -1;
    ToiletInfoSet _toiletInfoSet;
};

}  // namespace quindle
