/*
 * Sets the bar's width in proportion: 0.5 gives 165 of 330.
 */
#include "game/screens/park/hand_make_prograss.h"

namespace quindle {

REGISTER_WIDGET(UIHandMakePrograss);

void UIHandMakePrograss::UpdateProgress(float value) {
    imgRadio->SetWidth(value * kFullWidth);
}

}  // namespace quindle
