/*
 * Keeps the pointer at the player's position with its arrow shown only while needed, and passes a
 * player's entry into the trap on to the GuideManager as a finished step.
 */
#include "game/businesses/guide/guide_markers.h"

#include "engine/physics/collider.h"
#include "foundation/base/tags_and_layers.h"
#include "game/businesses/guide/guide_cam_probe.h"
#include "game/businesses/guide/guide_manager.h"
#include "game/park/avatar/park_player_center.h"

namespace quindle {

REGISTER_COMPONENT(PlayerGuidePointer);
REGISTER_COMPONENT(PlayerTrapor);

void PlayerGuidePointer::Guide2Pos(Vec3 target) {
    _target = target;
    object()->SetActive(true);
}

void PlayerGuidePointer::OnAfterMovement() {
    object()->SetPosition(ParkPlayerCenter::inst()->PosPlayer());
    const bool isNeeded = Length(_target - Position()) > _minDistance && !GuideCamProbe::IsTargetInScreen(_target);
    // Only the arrow is switched, so this component keeps checking and can show it again.
    _objArrow->SetActive(isNeeded);
    if (isNeeded) object()->LookAt(_target);
}

void PlayerTrapor::OnTriggerEnter(Collider& other) {
    GuideManager* guide = GuideManager::inst();
    if (guide && other.object()->HasTag(ZenkTags::Player)) guide->FinishGuide(_guideId);
}

}  // namespace quindle
