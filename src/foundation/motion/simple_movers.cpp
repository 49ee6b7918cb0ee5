/*
 * Copies a target's pose and local scale after movement, or runs an endless tween between two
 * local points.
 */
#include "foundation/motion/simple_movers.h"

#include "foundation/base/transform_extensions.h"

namespace quindle {

REGISTER_COMPONENT(GlobalSyncer);
REGISTER_COMPONENT(AutoMover);

void GlobalSyncer::OnAfterMovement() {
    if (!_tgtAlign2 || !_tgtAlign2->IsActive()) return;
    if (!_ignoreScale) object()->SetLocalScale(_tgtAlign2->LocalScale());
    SyncGlobalPosAndFacing(object(), _tgtAlign2);
}

void AutoMover::OnStart() {
    // The tween sets out from where the object stands.
    object()->SetLocalPosition(from);
    _tlTweener = Tweens::LocalMove(object(), to, duration).SetLoops(Tween::kForever, loopType).SetEase(Ease::Linear);
}

}  // namespace quindle
