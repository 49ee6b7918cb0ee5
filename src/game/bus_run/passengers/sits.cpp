/*
 * Seat numbers are handed out by a running counter, and the fetch methods turn such a number into
 * a place in the world. AnchorSits reads hand-placed anchors, while the grid allocators build
 * local points once, shuffle them and walk through the list. RectSlotArea can add a neighbour's
 * points to its own list before it is shuffled again.
 */
#include "game/bus_run/passengers/sits.h"

#include "engine/core/random.h"
#include "foundation/base/list_extensions.h"

namespace quindle {

REGISTER_COMPONENT(BaseSits);
REGISTER_COMPONENT(AnchorSits);
REGISTER_COMPONENT(BusSits);
REGISTER_COMPONENT(RectSlotArea);

void AnchorSits::Describe(Fields& fields) {
    FIELDS(_arrSits, _idx1stEmpty);
}

void AnchorSits::Validate() const {
    Require(!_arrSits.empty(), "there must be at least one seat");
}

// The count goes on rising past the number of seats while the ratio stops at 1: with 4 seats, the
// second call gives 2 and 0.5, the fifth 5 and 1.
int AnchorSits::ApplySitIdx() {
    const int seats = static_cast<int>(_arrSits.size());
    const int next = _idx1stEmpty++;
    _cntTake = _idx1stEmpty;
    _ratio = std::min(1.0f, static_cast<float>(_cntTake) / seats);
    const int seat = _cntTake >= seats ? Random::Range(0, seats) : next;
    // Runs after both figures are updated, so that listeners read the new ones.
    OnCntChanged();
    return seat;
}

Pose AnchorSits::FetchSit(int idx) const {
    const SceneObject& anchor = *_arrSits[idx % _arrSits.size()];
    return {anchor.Position(), anchor.Rotation()};
}

void GridSits::Describe(Fields& fields) {
    FIELDS(_vecSize);
}

void GridSits::Validate() const {
    Require(_vecSize.x > 0 && _vecSize.y > 0, "there must be at least one seat each way");
}

// Puts a point at the centre of every cell, in local units from -0.5 to 0.5: two columns give x =
// -0.25 and 0.25. The shuffle lets a plain counter hand out scattered places without repeats
// within a round.
void GridSits::InitSits() {
    _idx1stEmpty = 0;
    _lstSitLocalPos.clear();
    for (int i = 0; i < _vecSize.x; ++i) {
        for (int j = 0; j < _vecSize.y; ++j) {
            _lstSitLocalPos.emplace_back((i + 0.5f) / _vecSize.x - 0.5f, 0, (j + 0.5f) / _vecSize.y - 0.5f);
        }
    }
    Shuffle(_lstSitLocalPos);
}

// Returns the old counter and steps it on. The round is as long as the list, so points added by
// RectSlotArea::OnStart take part too. The list must not be empty, or the remainder divides by
// zero.
int GridSits::ApplySitIdx() {
    return std::exchange(_idx1stEmpty, (_idx1stEmpty + 1) % static_cast<int>(_lstSitLocalPos.size()));
}

Vec3 GridSits::FetchSitPos(int idx) const {
    return object()->ToWorld(_lstSitLocalPos[idx % _lstSitLocalPos.size()]);
}

void BusSits::Describe(Fields& fields) {
    GridSits::Describe(fields);
    FIELDS(_tlConductor);
}

void RectSlotArea::Describe(Fields& fields) {
    GridSits::Describe(fields);
    FIELDS(_areaExtend);
}

// Waits for OnStart because the points of both areas are built in OnWake. The second shuffle mixes
// the two sets, and a number fetched before it may mean another place afterwards.
void RectSlotArea::OnStart() {
    if (!_areaExtend) return;
    const auto extra = cvtLocal2Another(_areaExtend->_lstSitLocalPos, *_areaExtend->object(), *object());
    _lstSitLocalPos.insert(_lstSitLocalPos.end(), extra.begin(), extra.end());
    Shuffle(_lstSitLocalPos);
}

Vec3 RectSlotArea::RdmPos() const {
    return object()->ToWorld({Random::Range(-0.5f, 0.5f), 0, Random::Range(-0.5f, 0.5f)});
}

// Goes through world space, since the two objects may differ in place, turn and scale. The results
// may lie outside the second object's unit square.
std::vector<Vec3> RectSlotArea::cvtLocal2Another(std::span<const Vec3> points, const SceneObject& holder,
                                                 const SceneObject& another) {
    std::vector<Vec3> converted;
    for (const Vec3& point : points) converted.push_back(another.ToLocal(holder.ToWorld(point)));
    return converted;
}

}  // namespace quindle
