/*
 * Chooses the next ride for a tourist, the place where it waits, and the ride that most needs the
 * player. Apply serves a planned ride first; without a plan it picks at random in endless mode, or
 * else the latest ride the tourist has not toured. The order of _arrAllRides carries that
 * preference, so random picks shuffle a separate list. A search that finds nothing returns null.
 */
#include "game/park/rides/rides_manager.h"

#include <ranges>

#include "foundation/base/list_extensions.h"
#include "foundation/base/number_extensions.h"
#include "foundation/base/vector_extensions.h"
#include "game/park/tourists/tourist.h"
#include "game/state/bus_park_data.h"
#include "game/state/bus_park_global.h"
#include "game/state/bus_park_model.h"

namespace quindle {
namespace {

constexpr float kGateAreaRadius = 3;
constexpr float kFirstAreaRadius = 4;
constexpr float kOuterAreaRadius = 10;
constexpr int kLastLevelOfSmallPark = 2;

// The waiting areas that open with a ride.
constexpr std::pair<WaitingCenterType, RidesId> kOuterAreas[] = {{WaitingCenterType::PARK_2, RidesId::RIDE_2},
                                                                 {WaitingCenterType::PARK_3, RidesId::RIDE_6},
                                                                 {WaitingCenterType::PARK_4, RidesId::RIDE_8},
                                                                 {WaitingCenterType::PARK_5, RidesId::RIDE_10}};

bool IsBuilt(const Rides* ride) {
    return ride && ride->object()->IsActive();
}

template <class List, class Test>
Rides* FirstBuilt(List&& rides, Test test) {
    for (const Ref<Rides>& ride : rides) {
        // The test runs only on rides that exist and are active, so it may use the ride freely.
        // The first match wins, which makes the list's order the order of preference.
        if (IsBuilt(ride) && test(*ride)) return ride;
    }
    return nullptr;
}

}  // namespace

REGISTER_COMPONENT(RidesManager);

void RidesManager::Describe(Fields& fields) {
    SingletonMonoBase::Describe(fields);
    FIELDS(_arrAllRides, _useEndlessMode, _arrWaitingCenters, _parkour);
}

void RidesManager::Validate() const {
    // Center indexes this list without a bounds check, so each type below MAX needs its entry.
    Require(_arrWaitingCenters.size() >= static_cast<size_t>(WaitingCenterType::MAX), "it needs 9 waiting centres");
}

void RidesManager::OnWake() {
    SingletonMonoBase::OnWake();
    // A copy, because shuffling _arrAllRides itself would lose its order.
    _lstRidesRdm = _arrAllRides;
}

void RidesManager::InitAllRides() {
    for (const auto& ride : _arrAllRides) ride->InitRides();
}

Rides* RidesManager::GetRides(int idx) const {
    for (const auto& ride : _arrAllRides) {
        // An inactive ride is returned as well, so a caller that needs a built one has to check
        // for it.
        if (ride && ride->idx == idx) return ride;
    }
    return nullptr;
}

Rides* RidesManager::Apply(Tourist* tourist) {
    if (tourist->isLeaving() || !tourist->hasJoinPark()) return nullptr;
    if (tourist->idxRidesInPlan != Tourist::kNoPlan) return ApplyInPlaned(tourist);
    return _useEndlessMode ? ApplyRdmly(tourist) : ApplyNotRepeat(tourist);
}

Rides* RidesManager::ApplyInPlaned(Tourist* tourist) const {
    Rides* ride = GetRides(tourist->idxRidesInPlan);
    // A planned ride that is closed or full gives none, not a substitute.
    return IsBuilt(ride) && ride->CanJoinIn(tourist) ? ride : nullptr;
}

Rides* RidesManager::ApplyRdmly(Tourist* tourist) {
    Shuffle(_lstRidesRdm);
    return FirstBuilt(_lstRidesRdm, [&](Rides& ride) { return ride.CanJoinIn(tourist); });
}

Rides* RidesManager::ApplyNotRepeat(Tourist* tourist) const {
    return FirstBuilt(_arrAllRides | std::views::reverse,
                      [&](Rides& ride) { return !tourist->HasToured(ride.idx) && ride.CanJoinIn(tourist); });
}

Rides* RidesManager::RdmRecommend(Tourist* tourist) {
    Shuffle(_lstRidesRdm);
    // CanJoinIn would also turn down closed rides and those without a free gate, so only the money
    // is asked about.
    return FirstBuilt(_lstRidesRdm, [&](Rides& ride) { return !tourist->HasToured(ride.idx) && ride.IsMoneyEnough(); });
}

Rides* RidesManager::FetchMostCongestedRide() const {
    Rides* worst = nullptr;
    BigInt worstPrice;
    for (const auto& ride : _arrAllRides | std::views::reverse) {
        if (!IsBuilt(ride) || ride->IsClosed()) continue;
        // Only a higher price replaces the pick, and the walk starts at the end, so a tie goes to
        // the later ride: of 40, 25 and 40 the third stays.
        if (BigInt price = ride->GetCongestionPrice(); price > worstPrice) {
            worst = ride;
            worstPrice = std::move(price);
        }
    }
    return worst;
}

Vec3 RidesManager::ApplyWaitingPos(const Tourist* tourist) const {
    // Has to come first: a tourist who has not joined waits outside the gate, whatever the other
    // flags say.
    if (!tourist->hasJoinPark()) return RdmPosInGateWaitingArea();
    if (tourist->isLeaving() || tourist->hasTourAll()) return Center(WaitingCenterType::IDLE_EXIT)->Position();
    return RdmPosInParkWaitingArea();
}

Vec3 RidesManager::RdmPosInGateWaitingArea() const {
    return RdmPosAround(WaitingCenterType::GATE, kGateAreaRadius);
}

Vec3 RidesManager::RdmPosInParkWaitingArea() const {
    if (BusParkGlobal::gameLv() <= kLastLevelOfSmallPark)
        return RdmPosAround(WaitingCenterType::PARK_0, kFirstAreaRadius);
    // PARK_1 must stay at index 0, because the radius below depends on it. With RIDE_2 and RIDE_8
    // unlocked the list is PARK_1, PARK_2, PARK_4: pick 0 scatters within 4, pick 2 within 10
    // around PARK_4.
    std::vector<WaitingCenterType> areas = {WaitingCenterType::PARK_1};
    for (const auto& [area, ride] : kOuterAreas) {
        if (BusParkModel::inst()->HasRidesUnlocked(ride)) areas.push_back(area);
    }
    const int pick = Random::Index(areas.size());
    return RdmPosAround(areas[pick], pick == 0 ? kFirstAreaRadius : kOuterAreaRadius);
}

Vec3 RidesManager::RdmPosAround(WaitingCenterType type, float radius) const {
    return Flat(Center(type)->Position() + Random::InBall() * radius);
}

bool RidesManager::HasTourAllAvaiableRides(int markToured) const {
    return std::ranges::all_of(_arrAllRides, [markToured](const Rides* ride) {
        // Empty entries and rides that are switched off count as toured; otherwise a tourist could
        // not finish while part of the park is unbuilt.
        return !ride || !ride->object()->IsActiveSelf() || BitUtil::GetBit(markToured, ride->idx);
    });
}

BigInt RidesManager::GetMaxRidesTicketPriceNow() const {
    BigInt highest;
    for (const auto& ride : _arrAllRides) {
        // Closed rides count too, with the price they have cached.
        if (IsBuilt(ride)) highest = std::max(highest, ride->ticketPrice());
    }
    return highest;
}

RidesId RidesManager::GetMaxUnlockedRides() const {
    // Walks the unlock sequence backwards, so the first hit is the unlocked ride that comes latest
    // in it, whatever its id.
    for (RidesId id : BusParkData::parkRidesUnlockSeq | std::views::reverse) {
        if (BusParkModel::inst()->HasRidesUnlocked(id)) return id;
    }
    return RidesId::GATE;
}

bool RidesManager::AllRidesLevelOne() const {
    // A ride without a record reports level 1, so one that has not been set up does not spoil the
    // answer.
    return std::ranges::none_of(_arrAllRides, [](const Rides* ride) { return ride && ride->RidesLv() > 1; });
}

}  // namespace quindle
