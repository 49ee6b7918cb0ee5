// "Restore purchases". Our store restores by itself, so no screen places it and it stays hidden.
#pragma once

#include "bindings/Game/UIRestoreBtn.h"

namespace quindle {

class UIRestoreBtn : public UI::Game::UIRestoreBtn {
    void OnConstruct() override { SetVisible(false); }
};

}  // namespace quindle
