#include "app/application.h"
#include "engine/platform/device.h"
#include "engine/storage/prefs.h"
#include "game/bus_run/bus/bus.h"
#include "game/bus_run/flow/bus_game_manager.h"
#include "game/bus_run/passengers/passenger_mover.h"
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

}  // namespace
}  // namespace quindle
