// The operations on all of the park's tourists at once.
#include "foundation/base/list_extensions.h"
#include "game/businesses/guide/guide_cam_probe.h"
#include "game/businesses/guide/guide_manager.h"
#include "game/park/bus_park_manager.h"
#include "game/park/mode/gaming_center.h"
#include "game/park/rides/rides_manager.h"
#include "game/park/tourists/tourist.h"
#include "game/park/widgets/park_widgets.h"
#include "game/state/bus_park_global.h"
#include "game/state/bus_park_model.h"
#include "windows/window_manager.h"

namespace quindle {
namespace {

constexpr int kFirstLevelOfBusWindow = 3;
constexpr int kFirstLevelOfWishes = 5;
constexpr float kBoredBelowSpeed = 1;

// 0 stands for an ordinary tourist, and also for one without a record.
int VipMarkOf(const Tourist* tourist) {
    return tourist->dataTour() ? tourist->dataTour()->markVip : 0;
}

}  // namespace

int Tourist::cntValuableTourist() {
    const BusParkManager* park = BusParkManager::inst();
    // The park's count is capped by the tourists present: 20 against a list of 12 gives 12.
    // Without a park manager it is 0.
    return std::min(static_cast<int>(_lstAllTourists.size()), park ? park->cntValuableTourist() : 0);
}

void Tourist::Checking2JoinBus() {
    if (cntValuableTourist() > 0 || !GamingCenter::isFreeInIlde()) return;
    if (BusParkGlobal::gameLv() >= kFirstLevelOfBusWindow) {
        // Each straggler who reaches the exit asks again.
        if (!WindowManager::IsOpened(WindowId::MORE_TOURIST_ASK)) WindowManager::Open(WindowId::MORE_TOURIST_ASK);
    } else if (GuideManager* guide = GuideManager::inst()) {
        guide->ApplyGuide2Bus(true);
    }
}

void Tourist::DestoryRedundant() {
    if (std::ssize(_lstAllTourists) <= MAX_DESIGN_NUM) return;
    // Ordinary tourists have mark 0 and come before the higher marks, so they are the first to go.
    // With 53 tourists the first three are dismissed.
    std::ranges::stable_sort(_lstAllTourists, {}, VipMarkOf);
    // Works on a copy, because Dismiss removes the tourist from the list.
    for (Tourist* tourist : std::vector(_lstAllTourists.begin(), _lstAllTourists.end() - MAX_DESIGN_NUM))
        tourist->Dismiss();
}

void Tourist::DestroyAll() {
    for (Tourist* tourist : std::vector(_lstAllTourists)) tourist->Dismiss();
}

void Tourist::Dismiss() {
    RemoveSole(_lstAllTourists, this);
    // Done here because LeavePark removes the record only for a tourist that has entered the park.
    // It must precede recycling, which resets the record.
    BusParkModel::inst()->RemoveTouristData(_dataTour);
    RecycleSelf();
}

void Tourist::MarkEnterPark() {
    for (Tourist* tourist : _lstAllTourists) {
        tourist->IgnoreRides(static_cast<int>(RidesId::GATE));
        tourist->_hasEnterPark = true;
    }
}

void Tourist::ChangeSpeedMulti(float multi) {
    // Set before the loop, since UpdateDesireSpeed reads it. Tourists enabled later pick it up in
    // OnEnable.
    GlobalMulti = multi;
    for (Tourist* tourist : _lstAllTourists) tourist->UpdateDesireSpeed();
}

void Tourist::SortTouristByShopping() {
    std::ranges::stable_partition(_lstAllTourists, &Tourist::HasShopped);
}

// Those who have shopped are moved to the front, so they are the first to keep the wish. With num
// at 2 and five ordinary tourists wanting the ride, the last three have it marked as toured. VIPs
// count towards the number but keep their wish even beyond it.
void Tourist::EnsureRidesLess(int num, int idx) {
    SortTouristByShopping();
    int wanting = 0;
    for (Tourist* tourist : _lstAllTourists) {
        if (!tourist->WillTour(idx) || ++wanting <= num || VipMarkOf(tourist) != 0) continue;
        // Taken before the ride is marked, to tell a tourist losing its last wish now from one
        // that had none before.
        const bool hadWishes = !tourist->hasTourAll();
        tourist->IgnoreRides(idx);
        // Otherwise only the end of a ride sends a tourist home, and this one would stand at the exit for ever.
        if (hadWishes && tourist->hasTourAll() && !tourist->ridesDesired()) tourist->LeavePark();
    }
}

// Shows at most one bubble per call. Candidates stand still or nearly so, in view and without a
// ride; they are tried in random order until one has a recommendation and its bubble appears.
void Tourist::RdmShowBoredTouristWish() {
    if (BusParkGlobal::gameLv() < kFirstLevelOfWishes) return;
    std::ranges::copy_if(_lstAllTourists, std::back_inserter(_lstBoredTours), [](const Tourist* tourist) {
        return tourist->hasJoinPark() && !tourist->isLeaving() && !tourist->ridesDesired() &&
               tourist->speed() < kBoredBelowSpeed && GuideCamProbe::IsTargetInScreen(tourist->Position());
    });
    Shuffle(_lstBoredTours);
    for (Tourist* tourist : _lstBoredTours) {
        const Rides* wish = RidesManager::inst()->RdmRecommend(tourist);
        if (wish && TouristBubble::PopIdea(tourist->object(), wish->idx)) break;
    }
    // The list is shared between calls and copy_if appends to it, so it must be empty for the next
    // round.
    _lstBoredTours.clear();
}

void Tourist::AutoServiceTick(float seconds) {
    for (Tourist* tourist : _lstAllTourists) {
        // This also counts down for a tourist still on its way to the ride; EnjoyIn sets the full
        // time when it sits down. Rides that are not self-service are left out.
        if (tourist->_ridesDesired && tourist->_ridesDesired->isSelfService()) tourist->BeServed(seconds);
    }
}

}  // namespace quindle
