// The game's share of the state: the mode, the level, the currencies and the camera; and a way into the park.
#include "drive/driver.h"
#include "game/park/bus_park_manager.h"
#include "game/park/mode/gaming_center.h"
#include "game/park/posts/ding_bus_berth.h"
#include "game/state/bus_park_model.h"
#include "game/state/tropical_island_model.h"
#include "windows/window_manager.h"

namespace quindle::drive {
namespace {

constexpr float kLongestArrival = 10;

void DescribeGame(Json& state) {
    if (!GamingCenter::inst() || !GamingCenter::inst()->hasEnteredGame()) return;
    state.Set("mode", GamingCenter::isIdleMode() ? "IDLE" : "BUS");
    state.Set("level", BusParkGlobal::gameLv());
    state.Set("money", BusParkModel::inst()->money().ToString());
    state.Set("gems", BusParkModel::inst()->gem());
    state.Set("stars", TropicalIslandModel::inst()->star());
    const CineCameraId camera = CineMaster::inst()->curCamera();
    state.Set("camera", NamesOf(camera).NameOf(static_cast<int>(camera)));
}
DRIVER_STATE(DescribeGame);

// A short cut for tests of the park: the waiting level counts as won, without its stars, and the park's bus comes.
Json Arrive(Arguments& arguments) {
    arguments.End();
    Require(BusParkGlobal::gameType() == GameType::BUS && !WindowManager::IsOpened(WindowId::PRELOAD),
            "no level is waiting");
    if (WindowManager::IsOpened(WindowId::MAIN)) WindowManager::Close(WindowId::MAIN);
    DingBusBerth::inst()->Coming();
    Require(StepUntil(GamingCenter::joinedIdle, kLongestArrival), "the bus did not arrive");
    return State();
}
DRIVER_COMMAND("arrive", Arrive);

// The short cut the other way: the next level waits, as if the bus had been taken.
Json Leave(Arguments& arguments) {
    arguments.End();
    Require(HasBooted() && GamingCenter::inst() && GamingCenter::joinedIdle(), "the player is not in the park");
    GamingCenter::inst()->JoinBus(GamingCenter::kFromBusStop);
    Require(StepUntil([] { return WindowManager::IsOpened(WindowId::MAIN); }, kLongestArrival), "no level came");
    return State();
}
DRIVER_COMMAND("leave", Leave);

// For tests and benchmarks of a crowded park: that many more tourists come in over the next frames.
Json AddTourists(Arguments& arguments) {
    const int count = arguments.Count();
    arguments.End();
    Require(BusParkManager::inst(), "there is no park yet");
    BusParkManager::inst()->SpawnTourist4AdMore(count);
    return State();
}
DRIVER_COMMAND("tourists", AddTourists);

}  // namespace
}  // namespace quindle::drive
