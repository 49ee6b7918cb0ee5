// What tests of a damaged or killed game go by: the log's complaints, and a record of progress that outlives the
// process.
#include <fstream>

#include "drive/driver.h"
#include "game/park/mode/gaming_center.h"
#include "game/park/slots/slot_base.h"
#include "game/state/bus_park_model.h"

namespace quindle::drive {
namespace {

Json complaints = Json::Array();
std::ofstream traceFile;

void ListenToTheLog() {
    Log::SetListener([](Log::Level level, std::string_view line) {
        if (level != Log::Level::Info) complaints.Push(line);
    });
}
DRIVER_SET_UP(ListenToTheLog);

// The warnings and errors since the last call.
Json TakeComplaints(Arguments& arguments) {
    arguments.End();
    return Json::Record({{"lines", std::exchange(complaints, Json::Array())}});
}
DRIVER_COMMAND("log", TakeComplaints);

// Unlocks and ride levels are one sum, which only ever grows.
Json Progress() {
    BusParkModel& model = *BusParkModel::inst();
    int built = 0;
    for (const auto& slot : SlotBase::all()) {
        if (model.HasRidesUnlocked(slot->slotId())) built += model.FetchRidesInst(slot->slotId())->lv;
    }
    return Json::Record({{"frame", Time::FrameCount()},
                         {"level", BusParkGlobal::gameLv()},
                         {"money", model.money().ToDouble()},
                         {"gems", model.gem()},
                         {"built", built}});
}

bool HasEnteredGame() {
    return GamingCenter::inst() && GamingCenter::inst()->hasEnteredGame();
}

Json ReportProgress(Arguments& arguments) {
    arguments.End();
    Require(HasEnteredGame(), "the game has not started yet");
    return Progress();
}
DRIVER_COMMAND("progress", ReportProgress);

void TraceFrame() {
    if (traceFile.is_open() && HasEnteredGame()) traceFile << Progress().Dump() << std::endl;
}
FRAME_STEP(Phase::Effects, TraceFrame);

// From now on, every frame adds its progress to the file as one line.
Json StartTrace(Arguments& arguments) {
    std::ofstream file(arguments.Rest());
    Require(file.is_open(), "the file cannot be written");
    traceFile = std::move(file);
    return Json::Record();
}
DRIVER_COMMAND("trace", StartTrace);

}  // namespace
}  // namespace quindle::drive
