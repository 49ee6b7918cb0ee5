// The tutorial: which of its steps are finished, and the hints that the park asks for.
#pragma once

#include "foundation/base/singleton.h"
#include "game/state/guide_id.h"

namespace quindle {

class GuideManager : public SingletonMonoBase<GuideManager> {
public:
    // TODO: enable the guide tree.
    void Init() {}

    bool HasFinished(GUIDE_ID id) const { return _marks.at(static_cast<size_t>(id)) == '1'; }
    void FinishGuide(GUIDE_ID id, bool force = false, bool uploadEvent = true);

    // TODO: the guide tree's variables and the hints that are not saved.
    void ApplyGuide2Bus(bool) {}
    void TriggerShowGateSpawn() {}
    void TriggerShowDynamicPos(Vec3) {}
    void ClearDynamicGuide(DynamicGuideId) {}

    void OnWake() override;

private:
    // One '0' or '1' for each step.
    std::string _marks;
};

}  // namespace quindle
