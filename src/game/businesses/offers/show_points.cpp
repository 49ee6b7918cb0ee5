/*
 * Picks the show point nearest to the player, with level and street distance deciding.
 */
#include "game/businesses/offers/show_points.h"

#include "game/park/avatar/park_player.h"
#include "game/state/bus_park_global.h"

namespace quindle {
namespace {

constexpr int kFirstLevelOfDelayedPoints = 11;

}  // namespace

void ShowPoints::Validate() const {
    Require(std::ranges::any_of(_arrPoints, [this](const SceneObject* point) { return !IsDelayed(point); }),
            "it needs a show point that is not delayed");
}

int ShowPoints::Nearest() const {
    const bool usesDelayed = BusParkGlobal::gameLv() >= kFirstLevelOfDelayedPoints;
    // Below level 11 a delayed point counts as infinitely far instead of being left out, so the
    // result remains an index into _arrPoints. Validate ensures that some point has a finite way.
    const auto way = [&](const SceneObject* point) {
        return usesDelayed || !IsDelayed(point) ? WayFromAvatar(*point) : INFINITY;
    };
    return static_cast<int>(std::ranges::min_element(_arrPoints, {}, way) - _arrPoints.begin());
}

// An offset of (3, 5, -4) gives 7, since height does not count.
float ShowPoints::WayFromAvatar(const SceneObject& point) {
    const Vec3 way = point.Position() - ParkPlayer::inst()->Position();
    return std::abs(way.x) + std::abs(way.z);
}

bool ShowPoints::IsDelayed(const SceneObject* point) const {
    return std::ranges::find(_delayShowPoints, point, &Ref<SceneObject>::get) != _delayShowPoints.end();
}

}  // namespace quindle
