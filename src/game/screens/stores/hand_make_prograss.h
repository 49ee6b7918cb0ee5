// The bar of the balloon and hat make windows.
#pragma once

#include "bindings/Game/UIHandMakePrograss.h"

namespace quindle {

class UIHandMakePrograss : public UI::Game::UIHandMakePrograss {
public:
    // From 0 to 1.
    void UpdateProgress(float value);
};

}  // namespace quindle
