/*
 * Keeps the unlocked regions as bits of one saved integer, and the stars as a saved count. A
 * region change is written at once, while stars are written by AddStar, or by AutoSave after HFT
 * has set the dirty flag.
 */
#include "game/state/tropical_island_model.h"

#include "engine/storage/prefs.h"
#include "foundation/base/msg_type.h"
#include "foundation/base/number_extensions.h"
#include "foundation/saved/prefs_def.h"
#include "game/state/saved_values.h"

namespace quindle {

void TropicalIslandModel::Init() {
    _markRegionUnlocked = Saved::ReadInt(PrefsDef::ISLAND_REGION_UNLOCKED, 1);
    _star = Saved::ReadInt(PrefsDef::ISLAND_STAR_CNT, 0);
}

void TropicalIslandModel::AutoSave() {
    // The flag is cleared as it is read, so a second call with no HFT in between writes nothing.
    if (std::exchange(_isDirty, false)) SaveStar();
}

bool TropicalIslandModel::IsRegionLocked(RegionNum region) const {
    if (region == RegionNum::RegionNone || region == RegionNum::RegionBlocked) return true;
    // Example: a mask of 5 has bits 0 and 2 set, so of the regions judged by the mask, numbers 0
    // and 2 are open.
    return region != RegionNum::RegionEmpty && BitUtil::GetBit(_markRegionUnlocked, static_cast<int>(region)) == 0;
}

void TropicalIslandModel::SetRegionUnlocked(RegionNum region, bool unlocked) {
    _markRegionUnlocked = BitUtil::SetBit(_markRegionUnlocked, static_cast<int>(region), unlocked);
    Prefs::SetInt(PrefsDef::ISLAND_REGION_UNLOCKED, _markRegionUnlocked);
}

void TropicalIslandModel::AppendStar(int delta) {
    _star = Saved::AddToCount(_star, delta);
    MsgType::STAR_CHANGE(delta);
}

void TropicalIslandModel::AddStar(int amount) {
    AppendStar(amount);
    SaveStar();
}

void TropicalIslandModel::HFT(int amount) {
    AppendStar(amount);
    _isDirty = true;
}

void TropicalIslandModel::SaveStar() {
    Prefs::SetInt(PrefsDef::ISLAND_STAR_CNT, _star);
}

}  // namespace quindle
