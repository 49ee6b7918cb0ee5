/*
 * Ties each tourist to one particular seat, whose _curTourist stands for both the booking and the
 * sitting. SalonSeator passes the base seator's seat changes on to the matching SalonSit, so the
 * two lists must share one order. With gates, the checker books the seat at check-in; without
 * them, SalonRides books it and charges the fare itself.
 */
#include "game/park/rides/salon.h"

#include "game/park/tourists/tourist.h"

namespace quindle {

REGISTER_COMPONENT(SalonSit);
REGISTER_COMPONENT(SalonSeator);
REGISTER_COMPONENT(SalonRides);
REGISTER_COMPONENT(SalonTicketChecker);

void SalonSit::BookSit(Tourist* tourist) {
    _curTourist = tourist;
}

void SalonSit::Token(Tourist* tourist) {
    _curTourist = tourist;
    // Marks the tourist as waiting. BeServed clears the mark but keeps _curTourist, so the seat is
    // not ready for another until Kickout.
    _markService = 1;
    Time4Service = tourist->ridesDesired() ? tourist->ridesDesired()->dur4Enjoy : 0;
}

void SalonSit::Kickout(const Tourist* tourist) {
    if (tourist && !BookedBy(tourist)) return;
    _curTourist = nullptr;
    _markService = 0;
    Time4Service = 0;
}

void SalonSit::BeServed() {
    if (_curTourist) _curTourist->BeServed();
    _markService = 0;
}

void SalonSeator::Describe(Fields& fields) {
    RidesSeator::Describe(fields);
    FIELDS(_arrSalonSits);
}

int SalonSeator::ApplyBookSit() const {
    for (int seat = 0; seat < std::ssize(_arrSalonSits); ++seat) {
        if (_arrSalonSits[seat]->object()->IsActive() && _arrSalonSits[seat]->isReady()) return seat;
    }
    return kNoSeat;
}

void SalonSeator::BookSit(Tourist* tourist) {
    // A tourist who already holds a seat keeps it, so SalonRides::BookSit followed by TouristIn
    // still takes just one.
    if (!HasBookedSit(tourist) && HasFreeSit()) _arrSalonSits[ApplyBookSit()]->BookSit(tourist);
}

int SalonSeator::CheckBookSit(Tourist* tourist) {
    for (int seat = 0; seat < std::ssize(_arrSalonSits); ++seat) {
        if (_arrSalonSits[seat]->BookedBy(tourist)) return seat;
    }
    return kNoSeat;
}

Vec3 SalonSeator::FetchSitEnterPos(Tourist* tourist) {
    return HasBookedSit(tourist) ? _arrSalonSits[CheckBookSit(tourist)]->posEnter() : tourist->Position();
}

void SalonSeator::LeaveSit(Tourist* tourist) {
    RidesSeator::LeaveSit(tourist);
    // The base finds only those who have sat down. This loop also frees the seat of a tourist who
    // booked and left before sitting; seats of others ignore the call.
    for (const auto& sit : _arrSalonSits) sit->Kickout(tourist);
}

void SalonSeator::OnSitToken(int seat, Tourist* tourist) {
    RidesSeator::OnSitToken(seat, tourist);
    _arrSalonSits.at(seat)->Token(tourist);
}

void SalonSeator::OnSitEmpty(int seat) {
    RidesSeator::OnSitEmpty(seat);
    _arrSalonSits.at(seat)->Kickout(nullptr);
}

void SalonRides::OnWake() {
    Rides::OnWake();
    _salonSeator = dynamic_cast<SalonSeator*>(seator());
}

bool SalonRides::HasFreePosInGates() {
    return hasGates() ? Rides::HasFreePosInGates() : _salonSeator->HasFreeSit();
}

bool SalonRides::CanJoinIn(Tourist* tourist) {
    // A booking overrides the base's refusal, since the seat is already held for this tourist.
    return Rides::CanJoinIn(tourist) || _salonSeator->HasBookedSit(tourist);
}

bool SalonRides::BookSit(Tourist* tourist) {
    if (hasGates()) return Rides::BookSit(tourist);
    if (!_salonSeator->HasFreeSit()) return false;
    _salonSeator->BookSit(tourist);
    return true;
}

void SalonRides::TouristIn(Tourist* tourist) {
    Rides::TouristIn(tourist);
    if (hasGates()) return;
    _salonSeator->BookSit(tourist);
    tourist->CutTicket(ticketPrice(), _useSubsidy);
}

void SalonTicketChecker::OnTriggerEnter(Collider& other) {
    // With no free seat the collider goes off for one cooldown; when it comes back on, the waiting
    // tourist enters anew and is tried again.
    _seator->HasFreeSit() ? TicketChecker::OnTriggerEnter(other) : Cooldown();
}

void SalonTicketChecker::TouristCheckIn(Tourist* tourist) {
    // Booked before the base raises OnTicketChecked, so listeners that ask for the tourist's seat
    // already find it.
    _seator->BookSit(tourist);
    TicketChecker::TouristCheckIn(tourist);
}

}  // namespace quindle
