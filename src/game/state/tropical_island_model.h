// The saved island: which regions are bought, and the island stars that buy them. The park manager loads it.
#pragma once

#include "foundation/base/singleton.h"
#include "game/state/park_ids.h"

namespace quindle {

class TropicalIslandModel : public SingletonBase<TropicalIslandModel> {
public:
    void Init();
    // Writes the stars if they changed.
    void AutoSave();

    // Unmapped and blocked land are always locked, and free land never.
    bool IsRegionLocked(RegionNum region) const;
    void UnlockRegion(RegionNum region) { SetRegionUnlocked(region, true); }
    void LockRegion(RegionNum region) { SetRegionUnlocked(region, false); }

    // Stars never drop below 0. Each change raises STAR_CHANGE with the amount asked for.
    int star() const { return _star; }
    // Saves nothing.
    void AppendStar(int delta);
    // Saves at once.
    void AddStar(int amount);
    // Leaves the saving to the autosave.
    void HFT(int amount);
    void SaveStar();

private:
    void SetRegionUnlocked(RegionNum region, bool unlocked);

    int _markRegionUnlocked = 1;
    int _star = 0;
    bool _isDirty = false;
};

}  // namespace quindle
