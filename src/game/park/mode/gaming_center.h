// The switch between the game's two modes, the bus run and the park, which share one scene. It also knows whether
// the player is free to act: no modal window is open and no store is being worked.
#pragma once

#include "game/park/mode/cine_master.h"
#include "game/state/bus_park_global.h"

namespace quindle {

class GamingCenter : public SingletonMonoBase<GamingCenter> {
public:
    // Where a change of mode came from; the numbers go into the analytics.
    static constexpr int kFromLaunchOrRetry = 0;
    static constexpr int kFromBusStop = 1;  // also the settle window's next level
    static constexpr int kFromAskWindow = 2;
    static constexpr int kFromBerth = 3;

    static bool isIdleMode() { return BusParkGlobal::gameType() == GameType::IDLE; }
    // From arriving in the park until the next bus run. The mode is IDLE a little earlier: from the won level on.
    static bool joinedIdle() { return _joinedIdle; }
    static bool isFreeInIlde() { return isIdleMode() && !_isJoinStore && isFreeInBus(); }
    static bool isFreeInBus() { return _cntTopWindow <= 0; }
    // Real seconds since launch at which play began.
    static float enterTime() { return BusParkGlobal::enterTime(); }

    // A modal window calls these as it is built and disposed.
    static void OpenTopWindow() { ++_cntTopWindow; }
    static void CloseTopWindow() { --_cntTopWindow; }
    // Open windows that pause the revive offer.
    static inline int cntPauseAdWindow = 0;

    // Only notes and saves the mode.
    static void ChangeGameType(GameType type);

    // Once, when the scene is ready. Play always begins in the bus run.
    void EnterGame();
    // The park is left only when the packs of the bus and the level have loaded.
    void JoinBus(int from);
    void JoinIdle(int from);

    void JoinStoreInIdle(bool joinIn, CineCameraId cameraId);
    void UpdateStoreState(bool inStore);
    void JoinToiletInIdle(bool joinIn);

    bool hasEnteredGame() const { return _isEnterGame; }

    void OnStart() override;

private:
    void LoadLevelPack();
    void OnBusGameResReady();

    static inline bool _joinedIdle = false;
    static inline bool _isJoinStore = false;
    static inline int _cntTopWindow = 0;

    bool _isEnterGame = false;
    int _joinBusFrom = kFromLaunchOrRetry;
};

}  // namespace quindle
