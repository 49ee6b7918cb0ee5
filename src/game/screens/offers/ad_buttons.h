// The offer buttons that windows place. A window adds its grant to the button's OnVideoRwd; the page of "ctrlType",
// which its layout sets, picks the placement.
#pragma once

#include "bindings/Game/UIBtnGetBalloon.h"
#include "bindings/Game/UIBtnWatchAd.h"
#include "game/screens/offers/btn_ad_proxy.h"

namespace quindle {

// A video, never gems: its windows have a gem button of their own.
class UIBtnWatchAd : public UI::Game::UIBtnWatchAd, public IAdBtn {
public:
    std::string adSceneName() const;
    void Dispose() override;

private:
    void OnPlaced() override;

    std::unique_ptr<BtnAdProxy> _proxy;
};

// Gems for a player who has enough, else a video.
class UIBtnGetBalloon : public UI::Game::UIBtnGetBalloon, public IAdBtn {
public:
    void Dispose() override;

private:
    void OnConstruct() override;
    void OnPlaced() override;

    std::unique_ptr<BtnAdProxy> _proxy;
};

// "x2", for a gem price label.
std::string GemPriceText(int gemCnt);

}  // namespace quindle
