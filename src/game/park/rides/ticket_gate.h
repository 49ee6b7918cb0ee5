// One entrance of a ride: a queue, the checker at its head, and the pile that the tickets are paid into.
#pragma once

#include "engine/scene/component.h"
#include "foundation/base/big_int.h"

namespace quindle {

class FiniteQueuer;
class MoneyMatrix;
class TicketChecker;

class TicketGate : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    void Init(int idxRides, int gateNumber, const BigInt& price, bool useSubsidy);
    void UpdateTicketPrice(const BigInt& price) { _ticketPrice = price; }
    // Takes the tourist's payment.
    void OnTicketChecked(SceneObject* touristObject);

    int idxRidesBelong2() const { return _idxRides2; }
    FiniteQueuer* queue() const { return _queue; }
    TicketChecker* checker() const { return _checker; }
    // May be none.
    MoneyMatrix* moneyHub() const { return _moneyHub; }
    bool isBusy() const;
    bool hasConductor() const;
    bool isClosed() const { return _isClosed; }
    void SetIsClosed(bool closed) { _isClosed = closed; }

private:
    Ref<FiniteQueuer> _queue;
    Ref<TicketChecker> _checker;
    Ref<MoneyMatrix> _moneyHub;
    int _idxRides2 = 0;
    BigInt _ticketPrice;
    bool _useSubsidy = false;
    bool _isClosed = false;
};

}  // namespace quindle
