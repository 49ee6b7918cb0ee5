/*
 * Scales a pad's picture by the fraction that ShowRemainder returns, and gives the world anchor
 * its fixed size once built.
 */
#include "game/screens/park/world_widgets.h"

namespace quindle {
namespace {

constexpr Vec2 kAnchorSize{400, 400};

}  // namespace

REGISTER_WIDGET(UIWorldAnchorCom);

void UINormalUnlockerCom::UpdateProgress(const BigInt& payed, const BigInt& total) {
    imgProgress->SetHeight(height() * ShowRemainder(payed, total));
}

void UIWorldAnchorCom::OnConstruct() {
    _inst = this;
    SetSize(kAnchorSize);
}

}  // namespace quindle
