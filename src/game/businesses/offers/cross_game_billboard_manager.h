// Keeps all of the park's billboards on one of our other games, and moves them on to the next while the player is in
// the park. The games are the pages of the billboards' picture.
#pragma once

#include "foundation/base/singleton.h"
#include "windows/world_ui_probe.h"

namespace quindle {

namespace UI::ParkScene {
class UICrossGamePictureCom;
}

class CrossGameBillboardManager : public SingletonMonoBase<CrossGameBillboardManager> {
public:
    int curGameIdx() const { return _curGameIdx; }

    void Describe(Fields& fields) override;
    void OnStart() override { Init(); }

private:
    using Picture = UI::ParkScene::UICrossGamePictureCom;

    void Init();
    void OnTick();
    void ChangeGame(int target);
    // The first game after `index` that is not ignored, or 0 when there is none.
    int GameAfter(int index) const;
    // Those of the billboards that have their widget.
    std::vector<Picture*> Pictures() const;

    float CHANGE_INTERVAL = 15;
    std::vector<Ref<ZenkWorldUIProbe>> _lstBillboards;
    std::vector<int> _lstIgnore;

    int _curGameIdx = 0;
    int _crossGameCnt = 0;
};

}  // namespace quindle
