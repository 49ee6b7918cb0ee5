// The pile of bills at a money hub. Tickets are paid onto it, and the player's collector takes all of it at a touch.
// Its amount lives in BusParkModel, so it outlasts a restart; the bills only show it.
#pragma once

#include "foundation/motion/virtual_matrix.h"
#include "game/park/money/money_item.h"
#include "game/state/park_ids.h"

namespace quindle {

class MoneyMatrix : public VirtualMatrix {
public:
    static constexpr int MAX_CNT_SUCKED_SHOW = 100;
    static inline const Vec3 STAND_MONEY_SIZE{1.375f, MoneyItem::MONEY_HEIGHT, 0.6f};

    // The first pile of that hub to have started, or null.
    static MoneyMatrix* GetMatrix(MoneyHubID hub);

    // A payment. With `playFly` its bills jump in from that point.
    void AddMoney(Vec3 from, const BigInt& value, bool playFly);
    void AddBatchMoney(const BigInt& money, bool needSave);
    // Shows the pile, growing from nothing.
    void PlayZoomEffect();

    MoneyHubID idHub() const { return _idHub; }
    const BigInt& amount() const { return _totalMoneyValue; }
    // Bills since the pile was last emptied, also those that found no room.
    int cntCurMoney() const { return _cntCurMoneItem; }

    Vec3 PosInMatrix(int i) override;
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void InitMoney();
    // The bill that was counted last, as a child of the pile.
    MoneyItem* NewBill();
    void AppendMoneyItem();
    void OneMoneyFlyIn(Vec3 from, float duration);
    void Collect(SceneObject* collector);

    static inline std::vector<MoneyMatrix*> _lstAllMoneyMatrix;

    MoneyHubID _idHub = MoneyHubID::NONE;
    // Flattens the bills.
    float _sizeRatio = 1;

    std::vector<MoneyItem*> _lstMoneys;
    int _cntCurMoneItem = 0;
    BigInt _totalMoneyValue;
    bool _hasInitMoney = false;
    Tween _tween;
};

}  // namespace quindle
