/*
 * Charges a tourist at a ride's entrance and drops the resulting profit on a money pile. Init
 * stores the price and subsidy choice before it gives the checker a callback, because
 * OnTicketChecked reads both when the checker calls it.
 */
#include "game/park/rides/ticket_gate.h"

#include "game/park/money/money_matrix.h"
#include "game/park/rides/finite_queuer.h"
#include "game/park/rides/ticket_checker.h"
#include "game/park/tourists/tourist.h"
#include "game/state/ad_global_buffer.h"

namespace quindle {

REGISTER_COMPONENT(TicketGate);

void TicketGate::Describe(Fields& fields) {
    FIELDS(_queue, _checker, _moneyHub);
}

void TicketGate::Validate() const {
    Require(_queue && _checker, "a gate needs its _queue and its _checker");
}

void TicketGate::Init(int idxRides, int /*gateNumber*/, const BigInt& price, bool useSubsidy) {
    _idxRides2 = idxRides;
    _ticketPrice = price;
    _useSubsidy = useSubsidy;
    _checker->Init(this, {this, &TicketGate::OnTicketChecked});
}

void TicketGate::OnTicketChecked(SceneObject* touristObject) {
    const BigInt paid = touristObject->Get<Tourist>()->CutTicket(_ticketPrice, _useSubsidy);
    // The tourist has already been charged here, so a gate without a pile still takes payment and
    // just skips the drop.
    if (_moneyHub)
        _moneyHub->AddMoney(touristObject->Position() + kUp, AdGlobalBuffer::CalculateProfit4Ticket(paid), true);
}

bool TicketGate::isBusy() const {
    return _queue->isBusy();
}

bool TicketGate::hasConductor() const {
    return _checker->hasConductor();
}

}  // namespace quindle
