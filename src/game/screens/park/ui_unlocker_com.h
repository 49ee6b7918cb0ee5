// The widget of an unlock pad: what is left to pay, over a picture that fills as it is paid. It serves every pad item
// of the park, so it finds its children by name.
#pragma once

#include "game/park/slots/invest_ui.h"
#include "toolkit/binding.h"

namespace quindle {

class UIUnlockerCom : public ui::Panel, public IInvestUI {
public:
    void UpdateProgress(const BigInt& payed, const BigInt& total) override;
    void ChangeInvestState(bool) override {}
    void SetStarLevel(int level);

    void OnConstruct() override;

    ui::Image* imgProgress = nullptr;
    ui::Text* lblRemain = nullptr;
    // These two may be missing.
    ui::Controller* ctrlState = nullptr;
    ui::Text* txtStarLevel = nullptr;

protected:
    // Shows what remains, and returns the paid share.
    float ShowRemainder(const BigInt& payed, const BigInt& total);

    // The progress picture's height when full.
    float _fullValue = 0;
};

}  // namespace quindle
