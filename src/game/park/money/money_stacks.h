// Amounts shown as swaying stacks of bills: the avatar's, which a bag replaces while it rides, and the street artist's.
#pragma once

#include "foundation/base/big_int.h"
#include "foundation/base/singleton.h"
#include "foundation/motion/virtual_stacker.h"

namespace quindle {

class MoneyItem;

class MoneyStacker : public VirtualStacker {
public:
    // Brings the number of bills in line with the amount.
    void ValidateMoney2Stack();
    void SetVisible(bool visible);
    void ClearMoneyItems();
    // The top bill, or the stack's own object.
    SceneObject* FetchTopMoney() const;

    void Describe(Fields& fields) override;

protected:
    virtual BigInt _curMoney() const { return 0; }
    MoneyItem* PopBill();

private:
    int _maxCnt = 20;
    // Carried bills are smaller than those on a pile.
    float _billScale = 1;
    // The present limit; -1 counts as _maxCnt.
    int _showCnt = -1;
};

class PlayerMoneyStacker : public MoneyStacker {
public:
    void Init() override;

protected:
    BigInt _curMoney() const override;

private:
    void OnMoneyChange(const BigInt&) { ValidateMoney2Stack(); }
};

class RobotMoneyStacker : public MoneyStacker {
public:
    // Sends all that the street artist holds flying to the player.
    void Suck2Player(SceneObject* target);

    void OnStart() override;

protected:
    BigInt _curMoney() const override;
};

class PlayerMoneyBag : public SingletonMonoBase<PlayerMoneyBag> {
public:
    // Shows the bag in place of the stack, or the reverse.
    void ShowUp(bool value);

    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnWake() override;
    void OnStart() override;
    void OnAfterMovement() override;

private:
    void RefreshLook();

    Ref<MoneyStacker> _stack;
    Ref<SceneObject> _tfFollow2;
    Ref<SceneObject> _objEmpty;
    Ref<SceneObject> _objFull;
    bool _showOnStart = false;
    bool _hasChosen = false;
};

}  // namespace quindle
