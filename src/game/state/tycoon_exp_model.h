// The owner's experience and level. No rule of the game feeds it yet; it keeps its saved keys and events.
#pragma once

#include <array>

#include "foundation/base/singleton.h"

namespace quindle {

class TycoonExpModel : public SingletonBase<TycoonExpModel> {
public:
    // By level: the experience needed to leave it.
    static constexpr std::array EXP2LV{0, 20, 9999, 29999, 99999, 99999, 99999, 999999, 9999999, 99999999};
    static constexpr int kTopLevel = EXP2LV.size() - 1;

    void Init();
    void AddExp(int delta);
    // Rises by at most one level.
    void CheckingLvUp();

    int curExp() const { return _curExp; }
    int curLevel() const { return _curLevel; }
    float ratioExp() const { return static_cast<float>(_curExp) / static_cast<float>(EXP2LV[_curLevel]); }

private:
    int _curExp = 0;
    int _curLevel = 1;
};

}  // namespace quindle
