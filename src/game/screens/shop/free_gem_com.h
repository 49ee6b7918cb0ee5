// The shop's daily free gems, for a video. It shows only while BusParkModel::showGemOnAdBtn says so.
#pragma once

#include "bindings/Game/UIFreeGemCom.h"
#include "game/screens/offers/btn_ad_proxy.h"

namespace quindle {

class UIFreeGemCom : public UI::Game::UIFreeGemCom, public IAdBtn {
public:
    void Dispose() override;

private:
    void OnConstruct() override;
    void OnUpdate() override;
    void UpdateState();
    void OnRwdClose(bool isRwd);
    void OnNoAdUpdate();

    std::unique_ptr<BtnAdProxy> _proxy;
    // The real time from which the waiting time may be written again.
    double _lastTime4Tick = 0;
};

}  // namespace quindle
