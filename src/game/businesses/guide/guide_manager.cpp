#include "game/businesses/guide/guide_manager.h"

#include "engine/storage/prefs.h"
#include "foundation/saved/prefs_def.h"
#include "game/services/analytics/analystics_util.h"

namespace quindle {

REGISTER_COMPONENT(GuideManager);

void GuideManager::OnWake() {
    SingletonMonoBase::OnWake();
    _marks = Prefs::GetString(PrefsDef::GUIDE_MARK, "1");
    _marks.resize(static_cast<size_t>(GUIDE_ID::MAX), '0');
}

void GuideManager::FinishGuide(GUIDE_ID id, bool force, bool uploadEvent) {
    if (HasFinished(id) && !force) return;
    _marks.at(static_cast<size_t>(id)) = '1';
    Prefs::SetString(PrefsDef::GUIDE_MARK, _marks);
    // TODO: at most once for each step in a run.
    if (uploadEvent) AnalysticsUtil::CollectGuideEnd(static_cast<int>(id));
}

}  // namespace quindle
