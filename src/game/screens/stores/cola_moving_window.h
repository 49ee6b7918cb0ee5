// Open while the player, as the cola worker, carries a crate from the truck to the store.
#pragma once

#include "bindings/Game/UIColaMovingFrame.h"
#include "game/screens/stores/store_work_window.h"

namespace quindle {

class ColaMovingWindow : public StoreWorkWindow {
public:
    // None while it is closed.
    static ColaMovingWindow* inst() { return _inst; }

    ColaMovingWindow();

    // The crate is delivered; the done page follows once the cans are in.
    void Finish();

private:
    UI::Game::UIColaMovingFrame* uiPanel() const { return dynamic_cast<UI::Game::UIColaMovingFrame*>(contentPane()); }

    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void OnDelayEnd();
    void OnVideoUnlockStaff(bool);

    static inline Ref<ColaMovingWindow> _inst;
};

}  // namespace quindle
