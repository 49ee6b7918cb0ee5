// The offer, on the run's screen, to bring back the passengers whom a wreck threw out. When it goes away untaken they
// are given up.
#pragma once

#include "bindings/Game/UIReviveCom.h"
#include "game/screens/offers/btn_ad_proxy.h"

namespace quindle {

class UIReviveCom : public UI::Game::UIReviveCom, public IAdBtn {
public:
    static constexpr float TIME_OUT = 5;

    // Null while no run is on screen.
    static UIReviveCom* inst() { return _inst; }
    // The bus stands at its restart point again.
    void OnBusRevive();
    void Dispose() override;

private:
    void OnConstruct() override;
    void OnUpdate() override;
    void UpdateShowState(bool show);
    void OnReward(bool isRwd);

    static inline Ref<UIReviveCom> _inst;

    std::unique_ptr<BtnAdProxy> _proxy;
    // In game time; 0 while no deadline runs.
    float _timeout = 0;
};

}  // namespace quindle
