/*
 * Draws progress by scaling the bar's image, so 0.5 makes it 165 units wide.
 */
#include "game/screens/stores/hand_make_prograss.h"

namespace quindle {

REGISTER_WIDGET(UIHandMakePrograss);

void UIHandMakePrograss::UpdateProgress(float value) {
    constexpr float kFullWidth = 330;
    imgRadio->SetWidth(value * kFullWidth);
}

}  // namespace quindle
