// The small countdowns of the park's screen: the running profit buff, the DJ's buff and the rented vehicle.
#pragma once

#include "bindings/Game/UIAdVehicleTickerCom.h"
#include "game/screens/offers/buff_fader.h"

namespace quindle {

// Ties a fader to one buff: the subclass hands over the event that starts and ends it, and
// overrides timeLeft, which OnUpdate reads.
class AdBuffTickerBase : public BuffFader {
protected:
    explicit AdBuffTickerBase(Delegate<void(bool)>& changed) : _changed(changed) {}

    virtual float timeLeft() const { return 0; }
    virtual float timeRatio() const { return 1; }

private:
    void OnConstruct() override;
    void OnUpdate() override;
    void OnBuffChange(bool active);

    // A reference to the event passed in, which must outlive the ticker.
    Delegate<void(bool)>& _changed;
    ui::Node* _txtTime = nullptr;
    // The whole second now on show. It starts at -1, for none yet, so that the first update with
    // time left sets the text.
    int _shownSeconds = -1;
};

class AdBuffMonopolyTicker : public AdBuffTickerBase {
public:
    AdBuffMonopolyTicker();

private:
    float timeLeft() const override;
    float timeRatio() const override;
};

class AdBuffDJTicker : public AdBuffTickerBase {
public:
    AdBuffDJTicker();

private:
    float timeLeft() const override;
    float timeRatio() const override;
};

class UIAdVehicleTickerCom : public UI::Game::UIAdVehicleTickerCom {
private:
    void OnConstruct() override;
    void UpdateTime();
};

}  // namespace quindle
