/*
 * Hands out cubicles in list order and follows each tourist from booking to leaving. BookSit holds
 * the first free cubicle, ApplyNearestSitIdx later finds it again by its tourist, and the seat
 * events tell the cubicle when its visitor joins and leaves. The remaining methods go through the
 * active cubicles, to count or find those without paper or to call robots for them.
 */
#include "game/businesses/toilet/toilet_seator.h"

#include "game/businesses/toilet/toilet_apartment.h"
#include "game/park/rides/rides_outlook.h"
#include "game/state/bus_park_model.h"

namespace quindle {

REGISTER_COMPONENT(ToiletSeator);

void ToiletSeator::Describe(Fields& fields) {
    RidesSeator::Describe(fields);
    FIELDS(_arrToilets, _arrRobotPath);
}

void ToiletSeator::Validate() const {
    Require(!_arrToilets.empty() && _arrRobotPath.size() == 3, "it needs cubicles and three points for the robot");
    Require(!_randomSit, "a tourist must get the cubicle that it booked");
}

void ToiletSeator::Init() {
    if (_outlook && _outlook->cntSits() != std::ssize(_arrToilets))
        Log::Error("The toilet has {} cubicles but {} seats", _arrToilets.size(), _outlook->cntSits());
    BusParkModel* model = BusParkModel::inst();
    for (int i = 0; i < std::ssize(_arrToilets); ++i) {
        ToiletInfo* info = model->GetToiletInfo(i);
        // The position in the list decides which record a cubicle gets, so reordering _arrToilets
        // would give the cubicles each other's saved state.
        _arrToilets[i]->Init(i, info ? info : model->ApplyToiletInfo());
    }
}

int ToiletSeator::FirstFreeToilet() const {
    // An index counts only if it has both a seat and a cubicle: with 4 seats and 6 cubicles, 4 are
    // tried. Without an outlook nothing is free.
    const int count = _outlook ? std::min<int>(_outlook->cntSits(), std::ssize(_arrToilets)) : 0;
    for (int i = 0; i < count; ++i) {
        if (_outlook->FetchSit(i)->IsActive() && _arrToilets[i]->opened()) return i;
    }
    return kNoSeat;
}

void ToiletSeator::BookSit(Tourist* tourist) {
    // If none is free, nothing is booked and the caller is not told, so ask HasFreePos first.
    if (const int free = FirstFreeToilet(); free != kNoSeat) _arrToilets[free]->BookSit(tourist);
}

// The booking comes first, so that a tourist ends up in the cubicle held for it. Without one the
// first free cubicle serves, and the result is never below 0 even when all are taken.
int ToiletSeator::ApplyNearestSitIdx(Tourist* tourist) {
    for (int i = 0; i < std::ssize(_arrToilets); ++i) {
        if (_arrToilets[i]->BookedBy(tourist)) return i;
    }
    return std::max(FirstFreeToilet(), 0);
}

// A tourist who is sent home on the way to its cubicle must not keep that shut for good.
void ToiletSeator::LeaveSit(Tourist* tourist) {
    RidesSeator::LeaveSit(tourist);
    // The tourist is not asked which cubicle it booked, so all of them get the call, including
    // those that hold no booking of its.
    for (ToiletApartment* toilet : _arrToilets) toilet->CancelBooking(tourist);
}

void ToiletSeator::OnSitToken(int seat, Tourist* tourist) {
    RidesSeator::OnSitToken(seat, tourist);
    FetchToilet(seat)->JoinIn(tourist);
}

void ToiletSeator::OnSitEmpty(int seat) {
    RidesSeator::OnSitEmpty(seat);
    FetchToilet(seat)->LeaveOut();
}

ToiletApartment* ToiletSeator::FetchToilet(int idx) const {
    return _arrToilets[idx >= 0 && idx < std::ssize(_arrToilets) ? idx : 0];
}

std::vector<ToiletApartment*> ToiletSeator::activeToilets() const {
    std::vector<ToiletApartment*> toilets;
    for (ToiletApartment* toilet : _arrToilets) {
        if (toilet->object()->IsActive()) toilets.push_back(toilet);
    }
    return toilets;
}

int ToiletSeator::toiletNeedPaperCnt() const {
    // Counts the cubicles whose paperEnough is false. Keep this test the same as in
    // GetOneToiletSendPaper, because the cleaner counts on finding a cubicle whenever this is not
    // 0.
    return static_cast<int>(std::ranges::count(activeToilets(), false, &ToiletApartment::paperEnough));
}

ToiletApartment* ToiletSeator::GetOneToiletSendPaper() const {
    for (ToiletApartment* toilet : activeToilets()) {
        if (!toilet->paperEnough()) return toilet;
    }
    return nullptr;
}

void ToiletSeator::CallRobot() {
    // Each active cubicle gets the call, with paper or without. The path points must be listed in
    // the order in, drop, out.
    for (ToiletApartment* toilet : activeToilets())
        toilet->CallRobot(_arrRobotPath[0]->Position(), _arrRobotPath[1]->Position(), _arrRobotPath[2]->Position());
}

}  // namespace quindle
