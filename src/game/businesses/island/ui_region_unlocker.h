// The widget of a region's pad. Its bar grows sideways, where the other pads fill upwards.
#pragma once

#include "game/screens/park/ui_unlocker_com.h"

namespace quindle {

class UIRegionUnlocker : public UIUnlockerCom {
public:
    void OnConstruct() override {
        UIUnlockerCom::OnConstruct();
        _fullValue = imgProgress->width();
    }

    void UpdateProgress(const BigInt& payed, const BigInt& total) override {
        imgProgress->SetWidth(_fullValue * ShowRemainder(payed, total));
    }
};

}  // namespace quindle
