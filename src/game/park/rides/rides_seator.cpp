/*
 * Seats tourists by index in an array parallel to the outlook's seats. InitOutlook sizes that
 * array, and until then ApplySit does nothing. After each movement step the seated are put back on
 * their seats, and those who no longer stay are kicked out and their seats freed. Occupancy is
 * seated plus booked, so turning a booking into a seat leaves the sum unchanged.
 */
#include "game/park/rides/rides_seator.h"

#include "engine/core/random.h"
#include "foundation/base/transform_extensions.h"
#include "game/park/rides/ride_tables.h"
#include "game/park/rides/rides_outlook.h"
#include "game/park/tourists/tourist.h"
#include "game/state/bus_park_model.h"

namespace quindle {

REGISTER_COMPONENT(RidesSeator);

void RidesSeator::Describe(Fields& fields) {
    FIELDS(_maxCnt, _randomSit);
}

void RidesSeator::Init(RidesId id) {
    _ridesId = id;
    UpdateMaxTouristCnt();
}

void RidesSeator::InitOutlook(RidesOutlook* outlook) {
    _outlook = outlook;
    _arrTourists.assign(static_cast<size_t>(outlook->cntSits()), nullptr);
}

int RidesSeator::MaxCnt(bool dirty) {
    // The limit is cached: an upgrade counts only after a call with dirty set, as
    // UpdateMaxTouristCnt makes.
    if (dirty) _correctedMaxCnt = _maxCnt + ExtraMaxCnt();
    return _correctedMaxCnt;
}

int RidesSeator::ExtraMaxCnt() const {
    // Here 0 means no limit, so adding upgrades to it would turn it into a real one.
    if (_maxCnt == 0) return 0;
    const int bought = BusParkModel::inst()->FetchRideUpAttr(_ridesId)->maxTrIdx;
    int extra = 0;
    for (const auto& step : FirstSteps(AttrStepsOfRide(_ridesId, RidesAttrType::ADD_MAX_TOURIST), bought))
        extra += step.addVal;
    return extra;
}

bool RidesSeator::HasFreePos() {
    return _maxCnt == 0 || JoinInTouristCnt() < _correctedMaxCnt;
}

void RidesSeator::ApplySit(Tourist* tourist) {
    if (_arrTourists.empty()) return;
    // Counted before the seat is chosen, because OnSitToken takes one off again when the seat was
    // occupied: a full ride of 4 goes 4, 5, 4.
    ++_curCnt;
    if (_bookCnt > 0) --_bookCnt;
    int seat = CheckBookSit(tourist);
    if (seat == kNoSeat) seat = _randomSit ? ApplyRdmSitIdx(tourist) : ApplyNearestSitIdx(tourist);
    OnSitToken(seat, tourist);
}

int RidesSeator::ApplyNearestSitIdx(Tourist* tourist) {
    int nearest = 0;
    float nearestDistance = INFINITY;
    for (int seat = 0; seat < std::ssize(_arrTourists); ++seat) {
        const float distance = SqrLength(_outlook->FetchSit(seat)->Position() - tourist->Position());
        // Ties go to the lower index, and with every seat taken the result stays 0.
        if (_arrTourists[seat] || distance >= nearestDistance) continue;
        nearest = seat;
        nearestDistance = distance;
    }
    return nearest;
}

int RidesSeator::ApplyRdmSitIdx(Tourist*) {
    const int places = static_cast<int>(_arrTourists.size());
    // With 6 places and a limit of 4, a start at 3 tries 3, 0, 1, 2; places 4 and 5 are left out.
    const int limit = _maxCnt != 0 ? std::min(places, _correctedMaxCnt) : places;
    const int first = Random::Range(0, limit);
    for (int i = 0; i < limit; ++i) {
        if (!_arrTourists[(first + i) % limit]) return (first + i) % limit;
    }
    return 0;
}

void RidesSeator::OnSitToken(int seat, Tourist* tourist) {
    Tourist* displaced = std::exchange(_arrTourists.at(seat), tourist);
    if (!displaced) return;
    --_curCnt;
    // A tourist who is given its own seat again is uncounted once like any other, but keeps its
    // ride.
    if (displaced != tourist) displaced->KickOut();
}

void RidesSeator::OnSitEmpty(int seat) {
    _arrTourists.at(seat) = nullptr;
    // There is no check that the seat was taken, so callers must pass an occupied one.
    --_curCnt;
}

void RidesSeator::LeaveSit(Tourist* tourist) {
    const auto place = std::ranges::find(_arrTourists, tourist, &Ref<Tourist>::get);
    if (place != _arrTourists.end()) OnSitEmpty(static_cast<int>(place - _arrTourists.begin()));
}

void RidesSeator::OnAfterMovement() {
    for (int seat = 0; _curCnt > 0 && seat < std::ssize(_arrTourists); ++seat) {
        Tourist* tourist = _arrTourists[seat];
        if (!tourist) continue;
        if (tourist->stayInSit) {
            SyncGlobalPosAndFacing(tourist->object(), _outlook->FetchSit(seat));
        } else {
            tourist->KickOut();
            OnSitEmpty(seat);
        }
    }
}

}  // namespace quindle
