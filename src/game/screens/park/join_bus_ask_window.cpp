// Invites the player back to the bus run when no tourist is left to serve.
#include "bindings/Game/UIBtnJoinBus.h"
#include "bindings/Game/UIJoinBusAskFrame.h"
#include "game/businesses/guide/guide_manager.h"
#include "game/park/mode/gaming_center.h"
#include "game/screens/common/game_window.h"
#include "game/services/analytics/game_operation_evt_collector.h"

namespace quindle {

class JoinBusAskWindow : public GameWindow<UI::Game::UIJoinBusAskFrame> {
public:
    JoinBusAskWindow() {
        // Modal, but with an alpha of 0.
        UseModal(0);
        UsePop();
        LockJoystick();
        ReportOpen();
    }

private:
    void InitControl() override {
        CloseOnClick(skin()->btnClose);
        skin()->btnPay->onClick.Add(this, &JoinBusAskWindow::Go);
    }

    // A refusal hands over to the guide, if there is one. Go closes the window directly and leaves
    // the guide alone.
    void OnCloseBtnClick() override {
        Close();
        if (GuideManager* guide = GuideManager::inst()) guide->ApplyGuide2Bus(true);
    }

    void Go() {
        // Closed before the bus run begins, so that the window does not stay open across the
        // change. Nothing below uses its members.
        Close();
        GameOperationEvtCollector::CollectGoParkour();
        GamingCenter::inst()->JoinBus(GamingCenter::kFromAskWindow);
    }
};

REGISTER_WINDOW(JoinBusAskWindow);

}  // namespace quindle
