// A widget that comes and goes with a buff through its item's transitions "tlFadeIn" and "tlFadeOut". It starts hidden.
#pragma once

#include "toolkit/panel.h"

namespace quindle {

class BuffFader : public ui::Panel {
public:
    bool showup() const { return _showup; }

protected:
    static std::string TimeText(float secondsLeft);

    void OnConstruct() override { SetVisible(false); }
    virtual void ShowUp();
    virtual void Revoke();

private:
    bool _showup = false;
};

}  // namespace quindle
