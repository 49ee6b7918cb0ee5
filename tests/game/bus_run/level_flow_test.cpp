/*
 * Boots the whole application and lets it run for six seconds before each check, as these cases
 * depend on how the game's singletons work together. There is no BusYard here, so each test checks
 * the error count itself.
 */
#include "app/application.h"
#include "engine/platform/device.h"
#include "engine/storage/prefs.h"
#include "game/bus_run/bus/bus.h"
#include "game/bus_run/flow/bus_game_manager.h"
#include "game/bus_run/passengers/passenger_mover.h"
#include "game/park/mode/gaming_center.h"
#include "game/screens/offers/ad_ticker_com.h"
#include "game/screens/park/idle_main_window.h"
#include "game/state/bus_model.h"
#include "support/test_world.h"

namespace quindle {
namespace {

TEST(LevelFlow, AMissingBusOrLevelIsLoggedAndNothingIsBuilt) {
    Device::OverrideCountry("US");  // no consent screen
    Application::Boot();
    RunSeconds(6);
    ASSERT_TRUE(Bus::inst());

    // Nobody has asked for the packs of these two.
    Prefs::SetInt("bus_using", 5);
    // The model is initialised again to take up the bus number just stored. Bus::inst() was set
    // after the boot, so finding it null below shows that the old bus is not kept in place of the
    // missing one.
    BusModel::inst()->Init();
    BusGameManager::SetGameLv(9);
    const LogCapture log;
    BusGameManager::inst()->InitGame();
    BusGameManager::inst()->OnGameStart();
    RunSeconds(1);

    EXPECT_EQ(log.Count("Bus 5 is missing"), 1);
    EXPECT_EQ(log.Count("Level 9 is missing"), 1);
    EXPECT_EQ(Log::ErrorCount(), 2);
    EXPECT_FALSE(Bus::inst());
    EXPECT_TRUE(PassengerMover::all().empty());
}

TEST(LevelFlow, LeavingAStoreOrTheToiletDuringARunLeavesTheMissingParkScreenAlone) {
    Device::OverrideCountry("US");
    Application::Boot();
    RunSeconds(6);
    // These two must be null for the test to mean anything: the calls below have to cope without
    // them.
    ASSERT_FALSE(IdleMainWindow::inst());
    ASSERT_FALSE(UIADTickerCom::inst());

    GamingCenter& modes = *GamingCenter::inst();
    modes.UpdateStoreState(true);
    modes.JoinToiletInIdle(false);
    RunFrames();
    EXPECT_EQ(Log::ErrorCount(), 0);
}

}  // namespace
}  // namespace quindle
