// The ring on the bus stop, which fills until the bus leaves.
#pragma once

#include "bindings/ParkScene/UIBusScheduleCom.h"

namespace quindle {

class UIBusScheduleCom : public UI::ParkScene::UIBusScheduleCom {
public:
    void UpdateProgress(float ratio) { imgProgress->SetFillAmount(ratio); }
    void OnConstruct() override { UpdateProgress(0); }
};

}  // namespace quindle
