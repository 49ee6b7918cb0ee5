// Paying into an unlock pad. The avatar shows its pay object after standing still; when that meets a pad, money or
// island stars flow into the pad step by step while tokens are thrown at it.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "foundation/base/big_int.h"

namespace quindle {

// A pad that can be paid into.
class IInvestment {
public:
    // Where the tokens land.
    virtual SceneObject* tf2() const = 0;
    // What is still to pay, and the whole cost.
    virtual BigInt gap() const = 0;
    virtual BigInt total() const = 0;
    // 0 is money; anything else, island stars.
    virtual int currencyType() const = 0;
    virtual void BeInvested(const BigInt& cnt) = 0;

protected:
    ~IInvestment() = default;
};

// Throws a token each time that it finds the balance lower than before.
class MoneyGun : public Component {
public:
    void Init(SceneObject* target, int currencyType);
    void End() { _tfTgt = nullptr; }
    void UpdateMoney();
    BigInt GetCurrencyCnt() const;

    void Describe(Fields& fields) override { FIELDS(_tfBegin); }
    void Validate() const override { Require(_tfBegin, "it needs a point to throw from"); }

private:
    void PayMoneyItem();

    Ref<SceneObject> _tfBegin;
    Ref<SceneObject> _tfTgt;
    BigInt _cntCurrency;
    int _currencyType = 0;
};

class ParkCFO : public Component {
public:
    // The most steps that a payment is cut into.
    static constexpr int PRECISION = 1000;

    void Describe(Fields& fields) override { FIELDS(_maxPayDuration); }
    void Validate() const override { Require(object()->Get<MoneyGun>(), "it needs a MoneyGun beside it"); }
    void OnWake() override { _moneyGun = object()->Get<MoneyGun>(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnAfterMovement() override;
    void OnDisable() override { EndPayment(); }

private:
    void Invest(SceneObject* pad);
    void ChangeCostRatio(int ratio);
    void ChangeCost(const BigInt& wanted);
    void ConsumeCurrency(const BigInt& amount);
    void OnInvestComplete();
    void EndPayment();
    void SaveCurrency();
    void StopInvest();
    bool paysStars() const;

    float _maxPayDuration = 1.2f;

    Ref<MoneyGun> _moneyGun;
    Ref<IInvestment> _investment;
    Ref<SceneObject> _objInvest2;
    // What this payment will move, and has moved.
    BigInt _amount;
    BigInt _costed;
    // Its steps, and the one reached.
    int _precision = 0;
    int _costRatio = 0;
    Tween _tlPay;
};

}  // namespace quindle
