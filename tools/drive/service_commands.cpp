// What the offline stand-ins were sent, and which of their screens are up.
#include "drive/driver.h"
#include "sdk/offline/event_journal.h"
#include "sdk/offline/offline_screen.h"

namespace quindle::drive {
namespace {

Json::Items unreadEvents;

void ListenToEvents() {
    EventJournal::ObserveDevice();
    EventJournal::OnRecorded().Add([](const Json& event) { unreadEvents.push_back(event); });
}
DRIVER_SET_UP(ListenToEvents);

void ListScreens(Json& state) {
    for (const std::string& name : OfflineScreen::OpenNames()) state.Find("windows")->Push(name);
}
DRIVER_STATE(ListScreens);

Json TakeEvents(Arguments& arguments) {
    arguments.End();
    return Json::Record({{"events", Json::Array(std::exchange(unreadEvents, {}))}});
}
DRIVER_COMMAND("events", TakeEvents);

}  // namespace
}  // namespace quindle::drive
