/*
 * Takes an attraction from locked to open, and decides who may join, at which gate and for what
 * price. InitRides closes the ride under INIT, sets up price, gates and seats, and then gets the
 * look; InsertOutlook lifts INIT once the look is there. The reasons for closing share the mask
 * _markClosed, and the ride is open only while no bit is set. The price is cached in _ticketPrice,
 * so after an upgrade UpdateTicketPrice has to recompute it and pass it to the gates.
 */
#include "game/park/rides/rides.h"

#include "foundation/base/number_extensions.h"
#include "foundation/base/vector_extensions.h"
#include "foundation/packs/embed_rides_hub.h"
#include "game/park/rides/finite_queuer.h"
#include "game/park/rides/ride_tables.h"
#include "game/park/rides/rides_outlook.h"
#include "game/park/rides/rides_seator.h"
#include "game/park/rides/ticket_gate.h"
#include "game/park/tourists/tourist.h"
#include "game/state/bus_park_model.h"

namespace quindle {
namespace {

constexpr float kEmergencyAnimSpeed = 0.05f;

bool IsOpen(const TicketGate* gate) {
    return gate && gate->object()->IsActive() && !gate->isClosed();
}

}  // namespace

REGISTER_COMPONENT(Rides);

void Rides::Describe(Fields& fields) {
    FIELDS(_idRides, dur4Enjoy, tfEnter, tfExit, _arrTicketGates, _seator, _outlook, tag4Seek, _useSubsidy,
           _useSelfService, _shouldBookSit, _markClosed);
}

// Here rather than at the start: a locked ride does not start, and is looked up by its index all the same.
void Rides::OnWake() {
    idx = static_cast<int>(_idRides);
}

void Rides::OnEnable() {
    InitRides();
}

void Rides::OnStart() {
    _ridesInst = BusParkModel::inst()->FetchRidesInst(_idRides);
}

void Rides::InitRides() {
    // A locked ride stays in NotBegun, so a call after the unlock can still start it.
    if (!BusParkModel::inst()->HasRidesUnlocked(_idRides)) return CloseRides(RidesCloseType::INIT, true);
    // OnEnable calls this again each time the object is switched on; gates and seats must not be
    // set up twice, nor a second look be requested.
    if (_stateInit != InitState::NotBegun) return;
    CloseRides(RidesCloseType::INIT, true);
    _stateInit = InitState::LoadingLook;

    // This may run before the first frame, and the price depends on the saved level.
    idx = static_cast<int>(_idRides);
    _ridesInst = BusParkModel::inst()->FetchRidesInst(_idRides);
    // Has to come before the loop, which hands _ticketPrice to the gates.
    GetTicketPrice(true);
    for (size_t i = 0; i < _arrTicketGates.size(); ++i) {
        _arrTicketGates[i]->Init(idx, static_cast<int>(i), _ticketPrice, _useSubsidy);
    }
    if (_seator) _seator->Init(_idRides);

    if (_outlook) {
        InsertOutlook(_outlook);
    } else if (EmbedRidesHub* hub = EmbedRidesHub::inst()) {
        hub->AsyncFetchRidesPrefab(_idRides, {this, &Rides::OnOutlookPrefabReady});
    }
}

void Rides::PreloadRidesPrefab() {
    if (!_outlook && EmbedRidesHub::inst()) EmbedRidesHub::inst()->PreloadRidesPack(_idRides);
}

void Rides::OnOutlookPrefabReady(const AssetRef<Template>& prefab) {
    RidesOutlook* made = nullptr;
    // A look that is already in place wins over the late prefab. A prefab that is missing or has
    // no RidesOutlook leaves the INIT bit set.
    if (!_outlook && prefab && prefab->root().Get<RidesOutlook>()) {
        made = prefab->Instantiate({.parent = _seator ? _seator->object() : object()})->Get<RidesOutlook>();
    } else if (!_outlook) {
        Log::Warning("{} has no look and stays closed", object()->Path());
    }
    // The hub is told in each case, even when no look was made.
    if (EmbedRidesHub* hub = EmbedRidesHub::inst()) hub->OnRidesReady(_idRides);
    if (made) InsertOutlook(made);
}

void Rides::InsertOutlook(RidesOutlook* outlook) {
    _outlook = outlook;
    _stateInit = InitState::Ready;
    // The seats get the look before INIT is lifted, so that no tourist is let in ahead of it.
    if (_seator) _seator->InitOutlook(outlook);
    CloseRides(RidesCloseType::INIT, false);
    outlook->PlayPopUp();
    UpdateAnimSpeed();
    outlook->UpdateSitCnt(RidesMaxTouristCnt());
    OnRidesReady();
}

int Rides::RidesLv() const {
    return _ridesInst ? _ridesInst->lv : 1;
}

const BigInt& Rides::GetTicketPrice(bool dirty) {
    // Without dirty the list is empty and the cached price is returned. A ride without rows keeps
    // its old price in the same way.
    const auto levels = dirty ? LevelsOfRide(_idRides) : std::span<const ParkUpgradeLevelData>();
    if (levels.empty()) return _ticketPrice;
    // Levels count from 1 and rows from 0: with 10 rows, level 3 reads row 2, while level 12 lies
    // outside the table and falls back to row 0.
    const bool isInTable = RidesLv() >= 1 && RidesLv() <= std::ssize(levels);
    return _ticketPrice = levels[isInTable ? RidesLv() - 1 : 0].priceBig * GetTicketPriceMulti();
}

BigInt Rides::GetTicketPriceMulti() const {
    const int bought = BusParkModel::inst()->FetchRideUpAttr(_idRides)->profitIdx;
    BigInt multi = 1;
    // The bought steps multiply each other: with 2 bought, worth 2 and 3, the price is multiplied
    // by 6. With none bought it stays at 1.
    for (const auto& step : FirstSteps(AttrStepsOfRide(_idRides, RidesAttrType::PROFIT_MULTI), bought))
        multi *= step.addVal;
    return multi;
}

void Rides::UpdateTicketPrice() {
    GetTicketPrice(true);
    for (const auto& gate : _arrTicketGates) gate->UpdateTicketPrice(_ticketPrice);
}

void Rides::UpdateMaxTouristCnt() {
    if (_seator) _seator->UpdateMaxTouristCnt();
    if (_outlook) _outlook->UpdateSitCnt(RidesMaxTouristCnt());
}

void Rides::PlayLevelUp() {
    if (_outlook) _outlook->PlayBouncy();
}

bool Rides::MoneyEnoughToUpgradeLevel() const {
    const auto levels = LevelsOfRide(_idRides);
    // A row holds the cost of leaving its level. With 5 rows, level 4 checks row 3, and level 5
    // gives false because no level follows.
    return RidesLv() >= 1 && RidesLv() < std::ssize(levels) &&
           levels[RidesLv() - 1].upCostBig <= BusParkModel::inst()->money();
}

bool Rides::MoneyEnoughToUpgradeAttr() const {
    const auto steps = AttrStepsOfRide(_idRides, RidesAttrType::ADD_MAX_TOURIST);
    // The number of steps bought is also the index of the next one; once it reaches the table's
    // size there is nothing left to buy.
    const int next = BusParkModel::inst()->FetchRideUpAttr(_idRides)->maxTrIdx;
    return next >= 0 && next < std::ssize(steps) && steps[next].priceBig <= BusParkModel::inst()->money();
}

bool Rides::IsEmergency() const {
    return BitUtil::GetBit(_markClosed, static_cast<int>(RidesCloseType::EMERGENCY)) != 0;
}

void Rides::CloseRides(RidesCloseType reason, bool closed) {
    // Only the bit of this reason changes. With INIT and EMERGENCY set the mask is 2 + 4 = 6;
    // clearing INIT leaves 4, and the ride stays closed.
    _markClosed = BitUtil::SetBit(_markClosed, static_cast<int>(reason), closed);
}

void Rides::EnterEmergency(bool emergency) {
    CloseRides(RidesCloseType::EMERGENCY, emergency);
    // Reads the mask, so it has to follow CloseRides.
    UpdateAnimSpeed();
}

void Rides::UpdateAnimSpeed() {
    // InsertOutlook calls this too, because an emergency that began while the look was loading had
    // nothing to slow down.
    SetRidesAnimSpeedMulti(IsEmergency() ? kEmergencyAnimSpeed : 1);
}

void Rides::SetRidesAnimSpeedMulti(float multi) {
    if (_outlook) _outlook->ChangeAnimSpeedMulti(multi);
}

bool Rides::CanJoinIn(Tourist*) {
    // Seats are not asked about here: a tourist may queue at a gate while all of them are taken.
    return !IsClosed() && IsMoneyEnough() && HasFreePosInGates();
}

bool Rides::HasFreePosInGates() {
    return ApplyJoinIn() != nullptr;
}

TicketGate* Rides::ApplyJoinIn() const {
    for (const auto& gate : _arrTicketGates) {
        // Gates are tried in list order, so a later one gets tourists only while those before it
        // are busy or not open.
        if (IsOpen(gate) && !gate->isBusy()) return gate;
    }
    return nullptr;
}

TicketGate* Rides::GetTicketGate(int index) const {
    return index >= 0 && index < std::ssize(_arrTicketGates) ? _arrTicketGates[index].get() : nullptr;
}

TicketGate* Rides::GetMaxCongestGate() const {
    TicketGate* worst = nullptr;
    for (const auto& gate : _arrTicketGates) {
        if (!IsOpen(gate) || gate->hasConductor()) continue;
        // Starting from 0 leaves out empty queues, and a tie stays with the earlier gate: of 3, 5
        // and 5 the second is chosen.
        if (gate->queue()->applyerCnt() > (worst ? worst->queue()->applyerCnt() : 0)) worst = gate;
    }
    return worst;
}

int Rides::CountQueued(bool includeStaffed) const {
    int queued = 0;
    for (const auto& gate : _arrTicketGates) {
        if (IsOpen(gate) && (includeStaffed || !gate->hasConductor())) queued += gate->queue()->applyerCnt();
    }
    return queued;
}

BigInt Rides::GetCongestionPrice() {
    // At a price of 10, with 4 tourists at unstaffed gates and 3 at staffed ones, this is 40.
    return _ticketPrice * CountQueued(false);
}

bool Rides::BookSit(Tourist* tourist) {
    // Reserves nothing. A ride that needs no booking agrees at once; the others answer as
    // CanJoinIn does at this moment.
    return !_shouldBookSit || CanJoinIn(tourist);
}

void Rides::TouristIn(Tourist* tourist) {
    tourist->TourRides(this);
}

Vec3 Rides::ApplyEnterPos(Tourist*) {
    return Flat(tfEnter ? tfEnter->Position() : Position());
}

Vec3 Rides::ApplyExitPos(Tourist*) {
    return Flat(tfExit ? tfExit->Position() : Position());
}

void Rides::ApplyEnjoy(Tourist* tourist) {
    if (_seator) _seator->ApplySit(tourist);
}

void Rides::ApplyLeave(Tourist* tourist) {
    if (_seator) _seator->LeaveSit(tourist);
}

int Rides::RidesMaxTouristCnt() const {
    return _seator ? _seator->MaxTouristCnt() : 0;
}

int Rides::RidesJoinInTouristCnt() const {
    return _seator ? _seator->JoinInTouristCnt() : 0;
}

bool Rides::HasFreePos() const {
    // A ride without seats has no limit, so it has room although its tourist counts are 0.
    return !_seator || _seator->HasFreePos();
}

void Rides::BookSit(int seat) {
    if (_seator) _seator->BookSit(seat);
}

void Rides::UnBookSit(int seat) {
    if (_seator) _seator->UnBookSit(seat);
}

}  // namespace quindle
