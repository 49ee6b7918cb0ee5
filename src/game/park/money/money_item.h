// A pooled bill. It lies on a pile or a stack, is thrown at a pad, or carries a share of some amount to the player
// and credits it on arrival. Every flight ends with the bill back in its pool.
#pragma once

#include "engine/tween/tween.h"
#include "foundation/base/big_int.h"
#include "foundation/motion/virtual_stacker.h"

namespace quindle {

// A token that is thrown at a pad: a bill or an island star.
class IFlyItem {
public:
    virtual void Paying(const SceneObject* from, Vec3 to) = 0;

protected:
    ~IFlyItem() = default;
};

class MoneyItem : public Component, public IStackItem, public IFlyItem {
public:
    static constexpr int MONEY_VALUE = 5;
    static constexpr float MONEY_HEIGHT = 0.26f;
    static constexpr float TIME_TO_SUCKER = 0.5f;

    static MoneyItem* Borrow(Vec3 position = {}, Quat rotation = {});
    // The whole bills that an amount makes, up to a limit.
    static int BillsFor(const BigInt& amount, int limit);

    // Flies the bills to the target, sharing the value between them; the first carries the remainder.
    static void BatchBeSucked(const std::vector<MoneyItem*>& bills, const BigInt& totalValue, SceneObject* target,
                              bool onlyAnimation);
    // Moves the homing bills on; the park manager calls it every frame.
    static void Tick4Sucker();
    // Ends every flight now, crediting what it carries.
    static void LandAll();

    void BeSucked(SceneObject* target, const BigInt& value, bool onlyAnimation);
    // Thrown as a payment.
    void Paying(Vec3 to);
    void Paying(const SceneObject* from, const SceneObject* to) { Paying(from, to->Position()); }
    void Paying(const SceneObject* from, Vec3 to) override;
    // Onto its place on a pile.
    void DoLocalJump2(Vec3 to, bool recycleOnEnd, float duration);
    void CleanTweens();
    void OnCycleSelf();

    float size() const override { return MONEY_HEIGHT * object()->LocalScale().y; }
    void SyncPos(Vec3 position, Quat rotation) override { object()->SetPose(position, rotation); }

private:
    static constexpr float kNotHoming = -1;

    void OnFly2Sucker();
    void Update4Sucker();
    void OnSuckEnd();

    // Every bill on its way to a collector, bursting or homing.
    static inline std::vector<Ref<MoneyItem>> _lstMoneySucking;

    Ref<SceneObject> _tfSucker;
    BigInt _moneyValue;
    bool _onlyAnimation = false;
    float _timePassed = kNotHoming;
    Tween _tlMove;
    Tween _tlRot;
    Tween _sqJump;
};

}  // namespace quindle
