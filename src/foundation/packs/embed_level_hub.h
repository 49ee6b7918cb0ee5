// The hub of the bus run's levels. Its entries are the assets of all its packs, in order: level 1 plays the first
// entry, once, and later levels go round the others. It holds the pack of one level at a time. When a level's pack
// cannot be loaded, the level plays the next course whose pack loads, so that a run can always end.
#pragma once

#include "foundation/packs/embedded_ab_base.h"

namespace quindle {

class EmbedLevelHub : public EmbeddedABBase<EmbedLevelHub> {
public:
    // The present level; start-up points it at the game's state.
    static inline Callback<int()> gameLv;

    // Loads the base pack and the level's pack behind the cover. The pack of the course before, and its objects, stay
    // until then; once the new pack is here, they go.
    void CheckingResource(int lv, Action OnComplete);
    void BackgroundCheckNextLv();
    // The level's course, or when its pack failed to load the course that stands in for it; null unless a pack is
    // cached.
    AssetRef<Template> GetLevelPrefab(int lv) const;
    int GameLevel2Idx(int lv) const;

    void Validate() const override;
    void OnStart() override;

private:
    void LoadLevelPack(int lv, Action OnComplete);
    void LoadCourse(std::vector<int> entries, size_t tried, Action OnComplete);
    // The level's own entry first, then those that may stand in for it.
    std::vector<int> EntriesFor(int lv) const;

    std::vector<std::string> _lstPackName;
    std::vector<std::string> _lstAssetName;
    std::string _curPackName;
};

}  // namespace quindle
