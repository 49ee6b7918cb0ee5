// The progress bar of the windows in which balloons and hats are made by hand.
#pragma once

#include "bindings/Game/UIHandMakePrograss.h"

namespace quindle {

class UIHandMakePrograss : public UI::Game::UIHandMakePrograss {
public:
    static constexpr float kFullWidth = 330;

    void UpdateProgress(float value);
};

}  // namespace quindle
