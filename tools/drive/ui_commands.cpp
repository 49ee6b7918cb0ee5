// Reading and touching the interface.
#include "drive/bot/window_answers.h"
#include "drive/driver.h"
#include "toolkit/node_paths.h"
#include "toolkit/stage.h"

namespace quindle::drive {
namespace {

// A window is named by its content pane; a node that is neither window nor panel gives an empty
// name.
std::string ItemOf(ui::Node& node) {
    const ui::Window* window = node.As<ui::Window>();
    const ui::Panel* panel = window ? window->contentPane() : node.As<ui::Panel>();
    return panel ? panel->itemName() : "";
}

Json ListNodes(Arguments& arguments) {
    arguments.End();
    Json nodes = Json::Array();
    for (const auto& [path, node] : ui::ListShownNodes(*ui::Stage::inst())) {
        const ui::Rect rect = node->globalRect();
        // Position and size are rounded apart, so their sum can be one pixel off the true edge: x
        // 10.4 and width 20.4 give 10 and 20, though the right edge at 30.8 rounds to 31.
        const Json pixels = Json::Array({std::lround(rect.position.x), std::lround(rect.position.y),
                                         std::lround(rect.size.x), std::lround(rect.size.y)});
        nodes.Push(Json::Record({{"path", path}, {"item", ItemOf(*node)}, {"rect", pixels}, {"text", node->text()}}));
    }
    return Json::Record({{"nodes", nodes}});
}

Json Tap(Arguments& arguments) {
    const std::string path = arguments.Word();
    arguments.End();
    if (!TapIfShown(path)) throw CommandError("no visible node \"{}\"", path);
    return State();
}

}  // namespace

DRIVER_COMMAND("ui", ListNodes);
DRIVER_COMMAND("tap", Tap);

}  // namespace quindle::drive
