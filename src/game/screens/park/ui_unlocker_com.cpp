/*
 * Fills an unlock pad's picture by height as the price is paid, scaling the full height that
 * OnConstruct must first have read.
 */
#include "game/screens/park/ui_unlocker_com.h"

#include "foundation/base/number_extensions.h"

namespace quindle {
namespace {

constexpr int kProgressSteps = 10000;

}  // namespace

void UIUnlockerCom::OnConstruct() {
    imgProgress = ui::BindChild<ui::Image>(*this, "imgProgress");
    lblRemain = ui::BindChild<ui::Text>(*this, "lblRemain");
    ctrlState = GetController("ctrlState");
    if (const auto* stars = ui::BindChild<ui::Panel>(*this, "comStarLevel"))
        txtStarLevel = ui::BindChild<ui::Text>(*stars, "txtLevel");
    // Read before any progress is set, since UpdateProgress overwrites the height.
    _fullValue = imgProgress->height();
}

float UIUnlockerCom::ShowRemainder(const BigInt& payed, const BigInt& total) {
    lblRemain->SetText(FormatToKMB(total - payed));
    return DivideClamp01(payed, total, kProgressSteps);
}

void UIUnlockerCom::UpdateProgress(const BigInt& payed, const BigInt& total) {
    // With a full height of 200 and a quarter paid, the picture becomes 50 high.
    imgProgress->SetHeight(_fullValue * ShowRemainder(payed, total));
}

void UIUnlockerCom::SetStarLevel(int level) {
    if (txtStarLevel) txtStarLevel->SetText(std::to_string(level));
}

}  // namespace quindle
