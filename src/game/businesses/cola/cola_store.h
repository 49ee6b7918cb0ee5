// The cola store. Its stock is only the saved count, shown on the vending machine; each sale makes a fresh can.
#pragma once

#include "bindings/ParkScene/UIVendingScreenCom.h"
#include "foundation/motion/virtual_stacker.h"
#include "game/park/rides/conductor_sits.h"
#include "game/park/rides/rides_outlook.h"
#include "game/park/rides/store_rides.h"
#include "game/park/tourists/carriable_item.h"
#include "windows/world_ui_probe.h"

namespace quindle {

class BusParkModel;

class ColaStore : public StoreRides {
public:
    static ColaStore* inst() { return _inst; }

    void OnRidesReady() override;
    bool _hasItem4Sale() const override;
    ICarriableItem* SellItem() override;
    // Only an empty store needs the player.
    BigInt GetCongestionPrice() override;
    // The player becomes the cola worker, and the store stays open.
    void JoinStore(bool joinIn) override;
    // Sends five drones, each with a crate.
    void CallRobot();

    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnWake() override;

private:
    void InitStore();
    void OnColaUpdate(int change);
    void UpdateLit();
    void OnCallOneRobot(int number);
    const std::vector<Vec3>& FetchRobotPath();

    static inline Ref<ColaStore> _inst;

    Ref<SceneObject> _objOutOfCola;
    std::vector<Ref<SceneObject>> _arrRobotPathObj;
    Ref<SceneObject> _tfDropPos;
    std::vector<Vec3> _arrRobotPath;
};

// The count on the vending machine.
class ColaVendingScreen : public ZenkWorldUIProbe {
public:
    void UpdateCnt(int cnt);
    void UpdatePos() { Align2Global(); }

private:
    void OnUICreated() override;

    Ref<UI::ParkScene::UIVendingScreenCom> _uiScreen;
    int _cntCola = 0;
};

// The store's look, which brings the truck, the cans and the drones along in its pack.
class ColaStoreOutlook : public RidesOutlook {
public:
    static ColaStoreOutlook* inst() { return _inst; }

    void UpdateCnt(int cnt) { _screen->UpdateCnt(cnt); }
    void ActiveTruck(bool active) { _objTruck->SetActive(active); }
    SceneObject* FetchColaObj() const;
    SceneObject* FetchRobot() const;
    SceneObject* FetchCargo() const;

    void OnPopUp() override { _screen->UpdatePos(); }
    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnWake() override { _inst = this; }

private:
    static inline Ref<ColaStoreOutlook> _inst;

    Ref<ColaVendingScreen> _screen;
    Ref<SceneObject> _objTruck;
    AssetRef<Template> _colaTemplate;
    AssetRef<Template> _robotTemplate;
    AssetRef<Template> _cargoTemplate;
};

// The post of the store's own clerk, who rests while there is nothing to sell.
class ColaConductorSit : public ConductorSitBase {
public:
    void OnStart() override;
    void OnFrame() override;

private:
    void UpdateState(bool isWorking);

    bool _isWorking = false;
    const BusParkModel* _model = nullptr;
};

// A pooled can in a tourist's hand.
class Cola : public Component, public ICarriableItem, public IStackItem {
public:
    static constexpr std::string_view DRINKING_ANM = "isDrinking";
    static inline const Vec3 RDM_DROP_PARAMS{0.9f, 30, 60};

    void Token(SceneObject* host) override;
    // It vanishes at once.
    void BeDropped(float delay) override;
    std::string_view AnmName() const override { return DRINKING_ANM; }
    HumanBone BoneFollow2() const override { return HumanBone::RightHand; }
    Vec3 rdmParams() const override { return RDM_DROP_PARAMS; }

    float size() const override { return _size; }
    void SyncPos(Vec3 position, Quat rotation) override { object()->SetPose(position, rotation); }

    void Describe(Fields& fields) override { FIELDS(_size, _tfTarget); }
    void OnFrame() override;

private:
    void PlanNextEmoji();
    void RdmEmoji();

    // Its height in a stack.
    float _size = 1;
    Ref<SceneObject> _tfTarget;
    double _nextEmojiTime = 0;
};

}  // namespace quindle
