// Opening and closing windows, and listing the open ones.
#include "app/window_table.h"
#include "drive/driver.h"
#include "game/state/bus_park_model.h"
#include "toolkit/stage.h"
#include "windows/window_extend.h"

namespace quindle::drive {
namespace {

// The arguments of the windows that take any. A staff post is given as its price and its slot.
const std::map<WindowId, const char*> kSampleArguments = {
    {WindowId::FLASH_TIP, R"(["Welcome to the park!"])"},
    {WindowId::BUS_SELECT, "[0]"},
    {WindowId::STAFF_UNLOCK, "[100, 103]"},
    {WindowId::IAP, "[0]"},
    {WindowId::AD_GEMGIFT, R"(["scn_video_recover"])"},
    {WindowId::IAP_NOADPACK, "[0]"},
    {WindowId::IAP_SUPERPACK, "[0]"},
    {WindowId::IAP_GEMPACK, "[0]"},
    {WindowId::FIRE_FIGHT, "[false]"},
    {WindowId::UPGRADE_RIDES, "[1]"},
};

WindowArgs StaffArguments(const Json& given) {
    const BigInt cost = BigInt::FromJson(given[0]);
    RidesInst* post = BusParkModel::inst()->FetchRidesInst(given[1].AsInt());
    Require(post, "there is no such slot");
    return {cost, post};
}

// Each value is read as the kind that its sample has, and the samples stand in for those left out.
WindowArgs ToArguments(WindowId id, Json given, const Json& sample) {
    if (given.items().size() > sample.size()) throw CommandError("the arguments must be like {}", sample.Dump());
    while (given.size() < sample.size()) given.Push(sample[given.size()]);
    if (id == WindowId::STAFF_UNLOCK) return StaffArguments(given);
    WindowArgs values;
    for (size_t i = 0; i < sample.size(); ++i) {
        if (sample[i].IsString()) {
            values.emplace_back(given[i].AsString());
        } else if (sample[i].IsBool()) {
            values.emplace_back(given[i].AsBool());
        } else {
            values.emplace_back(given[i].AsInt());
        }
    }
    // Nobody waits for this video's outcome.
    if (id == WindowId::AD_GEMGIFT) values.emplace_back(Callback<void(bool)>());
    return values;
}

WindowId ReadWindow(Arguments& arguments) {
    const std::string name = arguments.Word();
    const std::optional<WindowId> id = ParseWindowId(name);
    Require(HasBooted(), "there are no windows before the first step");
    if (!id || !WindowManager::GetWindowInfo(*id)) throw CommandError("no window \"{}\"", name);
    return *id;
}

Json OpenWindow(Arguments& arguments) {
    const WindowId id = ReadWindow(arguments);
    const Json sample = Json::Parse(kSampleArguments.contains(id) ? kSampleArguments.at(id) : "[]");
    const Json given = arguments.empty() ? sample : Json::Parse(arguments.Rest());
    WindowManager::Open(id, ToArguments(id, given, sample));
    return State();
}
DRIVER_COMMAND("open", OpenWindow);

Json CloseWindow(Arguments& arguments) {
    const WindowId id = ReadWindow(arguments);
    arguments.End();
    WindowManager::Close(id);
    return State();
}
DRIVER_COMMAND("close", CloseWindow);

Json ListWindowTable(Arguments& arguments) {
    arguments.End();
    Json names = Json::Array();
    for (const WindowId id : WindowTable::Ids()) names.Push(ToString(id));
    return Json::Record({{"ids", names}});
}
DRIVER_COMMAND("windows", ListWindowTable);

// The game's windows lie below the screens of the offline services, which another topic may have listed already.
void ListWindows(Json& state) {
    Json names = Json::Array();
    for (ui::Node* node : ui::Stage::inst()->children()) {
        if (node->As<WindowExtend>()) names.Push(node->name);
    }
    for (const Json& other : state["windows"].items()) names.Push(other);
    state.Set("windows", std::move(names));
}
DRIVER_STATE(ListWindows);

}  // namespace
}  // namespace quindle::drive
