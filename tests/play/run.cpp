/*
 * Reads passengers and the bus from the game's object list, and wrecks the bus by steering on
 * those readings.
 */
#include "play/run.h"

namespace quindle::run {

int Passengers(Game& game, int state) {
    return std::ranges::count_if(game.Find("PassengerMover"), [state](const Json& passenger) {
        return passenger["active"].AsBool() && passenger["fields"]["_state"] == state;
    });
}

float BusX(Game& game) {
    return game.Find("Bus").at(0)["position"][0].AsFloat();
}

int Ditch(Game& game) {
    while (BusX(game) < -185) game.Do("play level 0.1");
    // Counted before letting go, while the riders still sit; this is the number that must be blown
    // out.
    const int riders = Passengers(game, kSeated);
    game.Do("up");
    game.WaitUntil([&](const Json&) { return Passengers(game, kBlownOut) >= riders; }, 5);
    return riders;
}

}  // namespace quindle::run
