// Which package, layout and class make each window.
#pragma once

#include <vector>

#include "windows/window_id.h"

namespace quindle::WindowTable {

// Runs each package's binder and registers its windows with WindowManager. Later calls do nothing.
void RegisterWindows();
// Every window of the table.
std::vector<WindowId> Ids();

}  // namespace quindle::WindowTable
