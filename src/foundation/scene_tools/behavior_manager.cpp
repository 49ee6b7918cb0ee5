/*
 * Takes ticking over from the behaviour trees at start, drives them from OnFrame, and hands it
 * back when destroyed.
 */
#include "foundation/scene_tools/behavior_manager.h"

#include "engine/behaviour/behaviour_tree.h"

namespace quindle {

REGISTER_COMPONENT(ZenkBehaviorManager);

void ZenkBehaviorManager::Describe(Fields& fields) {
    FIELDS(_itvFrameCnt2Tick, _arrPrivilegeTree);
    SingletonMonoBase::Describe(fields);
}

void ZenkBehaviorManager::OnStart() {
    BehaviourTree::SetManualTicking(true);
}

void ZenkBehaviorManager::OnFrame() {
    // With the interval at 1, the first frame counts to 1 and ticks only the privileged trees; the
    // second reaches 2 and ticks all. A full tick thus comes every interval + 1 frames.
    if (++_cntFramePassed > _itvFrameCnt2Tick) {
        _cntFramePassed = 0;
        BehaviourTree::TickAll();
        return;
    }
    for (BehaviourTree* tree : _arrPrivilegeTree) {
        if (tree) tree->Tick();
    }
}

void ZenkBehaviorManager::OnDestroy() {
    // A duplicate being destroyed must not end manual ticking while the real instance still drives
    // the trees.
    if (inst() == this) BehaviourTree::SetManualTicking(false);
    SingletonMonoBase::OnDestroy();
}

}  // namespace quindle
