// The screens that a phone's services would put over the game. Each is an item of the UI package "Offline" with the
// buttons "btnAccept" and "btnClose". While one is up, it has the finger to itself and game time stands still.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "toolkit/panel.h"

namespace quindle::OfflineScreen {

// Shows the item under a name such as "@consent". Either button removes it and then answers, once. If the item cannot
// be built, the answer is false at once and the result is null.
ui::Panel* Open(const std::string& name, std::string_view item, std::function<void(bool accepted)> answer);
// Shows the item along the bottom edge, over every window. Null if it cannot be built.
ui::Panel* OpenStrip(const std::string& name, std::string_view item);
// The open screens, from bottom to top.
std::vector<std::string> OpenNames();

}  // namespace quindle::OfflineScreen
