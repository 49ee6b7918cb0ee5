/*
 * Hides the beginner's wall when the player enters the park, and publishes two scene curves as
 * statics of the classes that use them. Both begin at OnStart, so an arrival announced before then
 * does not reach the wall.
 */
#include "game/park/scene_pieces.h"

#include "foundation/base/msg_type.h"
#include "game/businesses/balloon/balloon_floater.h"
#include "game/park/rides/rides_outlook.h"
#include "game/state/bus_park_global.h"

namespace quindle {
namespace {

constexpr int kFirstLevelWithoutWall = 3;

}  // namespace

REGISTER_COMPONENT(AirWallManager);
REGISTER_COMPONENT(GlobalAnmCurver);

void AirWallManager::OnStart() {
    MsgType::ENTER_PARK.Add(this, &AirWallManager::OnEnterPark);
}

void AirWallManager::OnEnterPark() {
    // Level 2 keeps the wall and level 3 hides it.
    if (BusParkGlobal::gameLv() >= kFirstLevelWithoutWall) object()->SetActive(false);
}

void GlobalAnmCurver::Describe(Fields& fields) {
    FIELDS(_curveBalloonFollow, _curveRidesPop);
    SingletonMonoBase::Describe(fields);
}

void GlobalAnmCurver::OnStart() {
    BalloonFloater::curveFollow = _curveBalloonFollow;
    RidesOutlook::curveRidesOutlookPop = _curveRidesPop;
}

}  // namespace quindle
