/*
 * Adds experience, raises the level when its threshold is met, and stores both values.
 */
#include "game/state/tycoon_exp_model.h"

#include "engine/storage/prefs.h"
#include "foundation/base/msg_type.h"
#include "foundation/saved/prefs_def.h"
#include "game/state/saved_values.h"

namespace quindle {

void TycoonExpModel::Init() {
    _curExp = Saved::ReadInt(PrefsDef::TYCOON_EXP, 0);
    // Level 0 is kept out because its threshold is 0, and ratioExp divides by the threshold.
    _curLevel = Saved::ReadInt(PrefsDef::TYCOON_LV, 1, 1, kTopLevel);
}

void TycoonExpModel::AddExp(int delta) {
    if (delta == 0) return;
    _curExp = Saved::AddToCount(_curExp, delta);
    // Runs before the save, so that the remainder is stored: at level 1, 15 plus 10 makes 25,
    // which pays 20 and leaves 5 at level 2.
    CheckingLvUp();
    Prefs::SetInt(PrefsDef::TYCOON_EXP, _curExp);
    MsgType::TYCOON_EXP_CHANGE(delta);
}

void TycoonExpModel::CheckingLvUp() {
    if (_curLevel == kTopLevel || _curExp < EXP2LV[_curLevel]) return;
    _curExp -= EXP2LV[_curLevel];
    Prefs::SetInt(PrefsDef::TYCOON_LV, ++_curLevel);
    MsgType::TYCOON_LV_CHANGE(_curLevel);
}

}  // namespace quindle
