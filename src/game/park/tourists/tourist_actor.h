// A tourist's animated figure. Whoever creates the tourist gives it one: a new figure, or the passenger's own, so that
// the same person walks on from the bus into the park.
#pragma once

#include "engine/animation/animator.h"
#include "game/bus_run/puppets/puppet_char_base.h"

namespace quindle {

class TouristActor : public PuppetCharBase {
public:
    void OnWake() override;
    void OnFrame() override;

    void Born() { InitOutlook(); }
    void InsertOutlook(SceneObject* model);
    void InitOutlook() override;
    // Tourists never go limp.
    void ActivePuppet(bool) override {}

    // The animator's object, or none.
    SceneObject* objAnm() const;
    // None without a figure.
    SceneObject* GetBoneTransform(HumanBone bone) const;

    void UpdateAnmSpeed(float speed);
    void isSit(bool value) { SetFlag("isSit", value); }
    void isSad(bool value) { SetFlag("isSad", value); }
    void isPeep(bool value) { SetFlag("isPeep", value); }
    void isToileting(bool value) { SetFlag("isToileting", value); }
    void SetCarryItem(std::string_view flag, bool value);
    void ClearCarryItem() { SetCarryItem({}, false); }
    void PlayTrigger(std::string_view name);
    void PlayThrowMoney() { PlayTrigger("throwMoney"); }
    void PlayRandomEmo();

protected:
    virtual AssetRef<AnimController> anmCtrlTourist() const;
    virtual void OnOutlookInsert();

private:
    void SetFlag(std::string_view name, bool value);

    float _anmSpeed = 1;
    std::string _strCarryItemName;
    float _time2RdmEmo = 0;
};

// One of the VIPs' own figures, larger than life.
class VipTouristActor : public TouristActor {
public:
    void OnWake() override;

    void SetVipMark(int mark) { _markVip = mark; }

protected:
    SceneObject* ApplyOutlook() override;
    void CycleOutlook(SceneObject* model) override { model->Destroy(); }
    AssetRef<AnimController> anmCtrlTourist() const override { return _anmChar->controller(); }

private:
    int _markVip = 1;
};

}  // namespace quindle
