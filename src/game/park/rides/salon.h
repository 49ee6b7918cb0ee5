// A ride whose tourists are served one by one at seats of their own: a tourist books a seat when its ticket is checked,
// and its ride ends when the waiter at that seat has served it for long enough.
#pragma once

#include "game/park/rides/rides.h"
#include "game/park/rides/rides_seator.h"
#include "game/park/rides/ticket_checker.h"

namespace quindle {

class SalonSit : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_tfEnter); }

    // The one who has booked or holds the seat.
    Tourist* tourist() const { return _curTourist; }
    bool isReady() const { return !_curTourist; }
    bool NeedService() const { return _markService > 0; }
    Vec3 posEnter() const { return _tfEnter ? _tfEnter->Position() : Position(); }

    void BookSit(Tourist* tourist);
    bool BookedBy(const Tourist* tourist) const { return tourist && _curTourist == tourist; }
    // The tourist sits down and waits to be served.
    void Token(Tourist* tourist);
    // Frees the seat if it is this tourist's; with none, whoever's it is.
    void Kickout(const Tourist* tourist);
    void BeServed();

    float Time4Service = 0;

private:
    Ref<SceneObject> _tfEnter;
    Ref<Tourist> _curTourist;
    int _markService = 0;
};

class SalonSeator : public RidesSeator {
public:
    using RidesSeator::BookSit;

    void Describe(Fields& fields) override;

    // The first seat that is built and ready.
    int ApplyBookSit() const;
    bool HasFreeSit() const { return ApplyBookSit() != kNoSeat; }
    void BookSit(Tourist* tourist);
    int CheckBookSit(Tourist* tourist) override;
    bool HasBookedSit(Tourist* tourist) { return CheckBookSit(tourist) != kNoSeat; }
    // The tourist's own position when it has booked no seat.
    Vec3 FetchSitEnterPos(Tourist* tourist);

    void LeaveSit(Tourist* tourist) override;
    void OnSitToken(int seat, Tourist* tourist) override;
    void OnSitEmpty(int seat) override;

private:
    // In the order of the look's seats.
    std::vector<Ref<SalonSit>> _arrSalonSits;
};

// It may have no gates; then tourists book their seats from afar and nobody collects their fare.
class SalonRides : public Rides {
public:
    using Rides::BookSit;

    void OnWake() override;

    bool HasFreePosInGates() override;
    bool CanJoinIn(Tourist* tourist) override;
    bool BookSit(Tourist* tourist) override;
    void TouristIn(Tourist* tourist) override;
    Vec3 ApplyEnterPos(Tourist* tourist) override { return _salonSeator->FetchSitEnterPos(tourist); }
    Vec3 ApplyExitPos(Tourist* tourist) override { return ApplyEnterPos(tourist); }

private:
    bool hasGates() const { return !_arrTicketGates.empty(); }

    Ref<SalonSeator> _salonSeator;
};

class SalonTicketChecker : public TicketChecker {
public:
    void Describe(Fields& fields) override { FIELDS(_seator); }
    void OnTriggerEnter(Collider& other) override;
    void TouristCheckIn(Tourist* tourist) override;

private:
    Ref<SalonSeator> _seator;
};

}  // namespace quindle
