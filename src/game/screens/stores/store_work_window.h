// The base of the windows in which the player works a store. It is joined from the window's set-up until the window
// goes, whoever closes it.
#pragma once

#include "game/park/rides/store_rides.h"
#include "game/screens/common/game_window.h"

namespace quindle {

// What the video, or the gems, buy at each store.
namespace StoreRewards {
void GrantBalloons();
void OpenHatGift();
void CallColaRobots();
}  // namespace StoreRewards

class StoreWorkWindow : public GameWindowBase {
public:
    void Dispose() override;

    // Raised once the store has been left.
    calleeVoid onWindowClose;

protected:
    // The store may be none.
    void Join(StoreRides* store);
    // Just before the store is left.
    virtual void PutPropsAway() {}

private:
    Ref<StoreRides> _store;
    bool _hasJoined = false;
};

}  // namespace quindle
