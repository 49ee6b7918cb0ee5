/*
 * Keeps the applicants in order of arrival and matches each to a spot by its place in line. Append
 * and Remove also set the time until which isBusy turns newcomers away.
 */
#include "game/park/rides/finite_queuer.h"

#include "foundation/base/list_extensions.h"

namespace quindle {
namespace {

constexpr float kLeastJoinDelay = 0.5f;
constexpr float kMostJoinDelay = 1.5f;

}  // namespace

REGISTER_COMPONENT(FiniteQueuer);

void FiniteQueuer::Describe(Fields& fields) {
    FIELDS(_arrPos, _fixedDelay);
}

void FiniteQueuer::OnStart() {
    if (_arrPos.empty()) object()->ForEach([this](SceneObject& spot) { _arrPos.emplace_back(&spot); });
    _designCnt = static_cast<int>(_arrPos.size());
}

bool FiniteQueuer::Append(SceneObject* applyer) {
    if (CntFree() <= 0) return false;
    AddSole(_lstApplyers, applyer);
    StayBusyFor(Random::Range(kLeastJoinDelay, kMostJoinDelay));
    return true;
}

void FiniteQueuer::Remove(SceneObject* applyer) {
    RemoveSole(_lstApplyers, applyer);
    if (_lstApplyers.empty()) {
        // A time of 0 has already passed, so an emptied queue is free at once.
        _time2Unlock = DELAY_EMPTY;
    } else if (CntFree() <= 1) {
        // The queue was full until now: with 5 of 5 queued, one leaving frees 1 place, which stays
        // shut for 2 seconds.
        StayBusyFor(DELAY_FULL);
    }
}

void FiniteQueuer::StayBusyFor(float seconds) {
    _time2Unlock = Time::Now() + (_fixedDelay > 0 ? _fixedDelay : seconds);
}

SceneObject* FiniteQueuer::FetchPos(const SceneObject* applyer) const {
    const auto found = std::ranges::find(_lstApplyers, applyer, &Ref<SceneObject>::get);
    // Indexes shift when someone ahead leaves, so a tourist's spot has to be fetched again.
    return found == _lstApplyers.end() ? nullptr : FetchPosByIdx(static_cast<int>(found - _lstApplyers.begin()));
}

SceneObject* FiniteQueuer::FetchPosByIdx(int index) const {
    return index >= 0 && index < std::ssize(_arrPos) ? _arrPos[index].get() : nullptr;
}

void FiniteQueuer::ChangeDesignCnt(int count) {
    _designCnt = std::min(count, static_cast<int>(_arrPos.size()));
}

}  // namespace quindle
